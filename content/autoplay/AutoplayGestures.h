// The bot's composite gestures on the gameplay scene: scrubbing a cleaning
// tool across the water overlay, sweeping an aim point (the pointer or a
// tool's tip) over the case, dragging an object to a place, turning a sticker
// by its handle.
#pragma once
#include <functional>

#include "content/autoplay/AutoplayHand.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::autoplay {

// Picks the tool up by its picture and moves its hit area in and out of the
// target collider's box until done() holds (or the passes run out); then lets go.
void Scrub(AutoplayHand& hand, engine::GameObject& tool, engine::GameObject& hitArea, engine::GameObject& target,
           const std::function<bool()>& done, int maxPasses = 40);

// Holds the pointer down and moves so that the aim point (a world position
// that follows the pointer) passes along rows over the rectangle, top to
// bottom, until done() holds or the rows end; then lets go.
struct Sweep {
    engine::Rect area;        // world
    float rowSpacing = 0.9f;  // world units
    float speed = 34;         // pixels a frame
};
void SweepOver(AutoplayHand& hand, const Sweep& sweep, const std::function<engine::Vector3()>& aim,
               const std::function<bool()>& done);

// Presses on `grab` (a world point on the object) and drags until the
// object's position reaches `to`.
void DragObject(AutoplayHand& hand, engine::Transform& object, engine::Vector3 grab, engine::Vector3 to);

// Presses on the handle and carries the pointer round the centre by `degrees`.
void TurnAround(AutoplayHand& hand, engine::Vector3 handle, engine::Vector3 centre, float degrees);

// Swipes the scroller until the item lies well inside it.
void ScrollIntoView(AutoplayHand& hand, engine::GameObject& scroller, engine::GameObject& item);

// The centre of an object's 2D collider in the world (its picture, for the tools).
engine::Vector3 ColliderCentre(const engine::GameObject& object);
engine::Rect ColliderBounds(const engine::GameObject& object);

// Closes the daily-reward window with its close button when it is showing
// (it opens by itself while a reward is due).
void CloseDailyRewards(AutoplayHand& hand);

}  // namespace content::autoplay
