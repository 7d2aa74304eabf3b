// The entrance every draggable (tools, stickers, the charm) makes the first
// time its object is active: it slides in from off the right edge, and its
// collider takes presses only once it has arrived.
#pragma once
#include "platform/core/Component.h"

// isChild: the first child is shown only while the object is held, so it
// starts hidden.
void SlideIn(engine::Component& draggable, bool isChild);
// Shows or hides the first child when isChild asks for it.
void ShowHeldChild(engine::Component& draggable, bool isChild, bool shown);
