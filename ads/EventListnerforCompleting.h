// An empty marker component the scenes may carry.
#pragma once
#include "platform/core/Component.h"

class EventListnerforCompleting : public engine::Component {};
