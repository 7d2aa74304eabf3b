// What the draggables (tools, stickers, the charm) share: the entrance they
// make the first time their object is active (in from off the right edge, the
// colliders taking presses only once arrived), the first child shown only
// while held, and the spring back home of the tools.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

// isChild: the first child is shown only while the object is held, so it
// starts hidden.
void SlideIn(engine::Component& draggable, bool isChild);
// Shows or hides the first child when isChild asks for it.
void ShowHeldChild(engine::Component& draggable, bool isChild, bool shown);
// On a press: home is where the first press found the tool; the held child
// shows, and a way home still running stops so the tool follows the finger.
void TakeHold(engine::Component& tool, engine::Vector3& home, bool& homeTaken, bool isChild, engine::Tween& homing);
// On release: the tool sound stops and the tool returns home in 0.25 s (homing).
void SpringHome(engine::Component& tool, engine::Vector3 home, bool isChild, engine::Tween& homing);
