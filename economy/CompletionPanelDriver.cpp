/*
 * Keeps the published driver as a Component reference; Live casts it across to the interface,
 * giving null for an empty slot or a component of another type.
 */
#include "economy/CompletionPanelDriver.h"

engine::Ref<engine::Component> CompletionPanelDriver::slot_;

void CompletionPanelDriver::Publish(engine::Component& driver) { slot_ = engine::Ref<engine::Component>(driver); }

CompletionPanelDriver* CompletionPanelDriver::Live() { return dynamic_cast<CompletionPanelDriver*>(slot_.get()); }
