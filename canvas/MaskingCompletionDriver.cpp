/*
 * Defines the one shared slot through which canvases reach the driver.
 */
#include "canvas/MaskingCompletionDriver.h"

engine::Ref<MaskingCompletionDriver> MaskingCompletionDriver::instance;
