/*
 * Builds longer gestures from the hand's press, move, wait and release. Targets are mostly world
 * points, turned into screen points just before the pointer moves. Scrub, SweepOver and DragObject
 * steer through Carry, which measures where the carried point is now and corrects the pointer by
 * the difference, so they needn't know how a tool hangs from the finger. Loops stop once the hand
 * is no longer ok, but a gesture that pressed still releases.
 */
#include "content/autoplay/AutoplayGestures.h"

#include <cmath>

#include <algorithm>
#include "platform/core/World.h"

#include "platform/physics/Collider2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace content::autoplay {

// Without a collider the result is an empty box at the object's position, so ColliderCentre still
// gives a usable point.
Rect ColliderBounds(const GameObject& object) {
    if (auto* collider = object.GetComponent<Collider2D>()) return collider->worldBounds();
    Vector3 p = object.transform().position();
    return {p.x, p.y, 0, 0};
}

Vector3 ColliderCentre(const GameObject& object) {
    Rect r = ColliderBounds(object);
    return {r.x + r.width / 2, r.y + r.height / 2, 0};
}

namespace {

// Moves the pointer so that a point that follows it rigidly ends at `to`.
void Carry(AutoplayHand& hand, const std::function<Vector3()>& follower, Vector3 to, float speed) {
    // The gap is measured once, before moving. With the target at (500, 300), the follower at
    // (480, 310) and the pointer at (400, 400), the pointer goes to (420, 390). If the follower
    // lags or turns on the way, another call is needed to remove what is left.
    const Vector2 correction = hand.ScreenOf(to) - hand.ScreenOf(follower());
    hand.MoveTo(hand.pointer() + correction, speed);
}

}  // namespace

void Scrub(AutoplayHand& hand, GameObject& tool, GameObject& hitArea, GameObject& target,
           const std::function<bool()>& done, int maxPasses) {
    if (!hand.ok()) return;
    hand.Down(hand.ScreenOf(ColliderCentre(tool)));
    const Rect box = ColliderBounds(target);
    const float outside = box.x - 1.0f;
    auto hit = [&hitArea] { return hitArea.transform().position(); };
    // Passes cycle through five rows at 0.2, 0.35, 0.5, 0.65 and 0.8 of the box's height, then
    // start again at the first.
    for (int pass = 0; pass < maxPasses && hand.ok() && !done(); ++pass) {
        // Up and down the case, in from the left edge and out again.
        const float y = box.y + box.height * (0.2f + 0.6f * static_cast<float>(pass % 5) / 4.0f);
        Carry(hand, hit, {box.x + box.width * 0.6f, y, 0}, 30);
        // The inward stroke alone may finish the step, and then the tool is let go without the way
        // out.
        if (done()) break;
        Carry(hand, hit, {outside, y, 0}, 30);
    }
    hand.Up();
    // Asked again after the release, so a step that completes only on letting go still counts as
    // done.
    if (!done()) hand.Fail("scrubbing with " + tool.name() + " did not finish its step");
}

// Running out of rows is not reported as a failure here, unlike in Scrub, so the caller has to
// check the outcome. rowSpacing must be above zero because the height is divided by it.
void SweepOver(AutoplayHand& hand, const Sweep& sweep, const std::function<Vector3()>& aim,
               const std::function<bool()>& done) {
    if (!hand.ok()) return;
    const Rect& a = sweep.area;
    const float top = a.y + a.height;
    hand.Down(hand.ScreenOf(Vector3{a.x, top, 0}));
    // Let the tool settle under the finger (the bottle tilts as it is taken).
    hand.Frames(30);
    // Rows evenly spaced from the top edge to the bottom edge, both included.
    const int rows = std::max(1, static_cast<int>(std::ceil(a.height / sweep.rowSpacing)));
    bool leftToRight = true;
    // Runs rows + 1 lines, to include both edges. A height of 2 with spacing 0.9 gives 3 rows, so
    // 4 lines about 0.67 apart.
    for (int row = 0; row <= rows && hand.ok() && !done(); ++row) {
        const float y = top - a.height * static_cast<float>(row) / static_cast<float>(rows);
        const float from = leftToRight ? a.x : a.x + a.width;
        const float to = leftToRight ? a.x + a.width : a.x;
        Carry(hand, aim, {from, y, 0}, sweep.speed);
        // In short hops, so that a tool that turns under the finger stays on its row.
        const int hops = 6;
        for (int i = 1; i <= hops && hand.ok() && !done(); ++i)
            Carry(hand, aim, {from + (to - from) * static_cast<float>(i) / hops, y, 0}, sweep.speed);
        leftToRight = !leftToRight;
    }
    hand.Up();
}

void DragObject(AutoplayHand& hand, Transform& object, Vector3 grab, Vector3 to) {
    if (!hand.ok()) return;
    hand.Down(hand.ScreenOf(grab));
    auto where = [&object] { return object.position(); };
    // Each round measures the remaining error afresh, so what the first move leaves is reduced by
    // the next two.
    for (int i = 0; i < 3 && hand.ok(); ++i) Carry(hand, where, to, 24);
    // Gives the object time to catch up with the pointer before it is dropped.
    hand.Frames(2);
    hand.Up();
}

void TurnAround(AutoplayHand& hand, Vector3 handle, Vector3 centre, float degrees) {
    if (!hand.ok()) return;
    const Vector2 c = hand.ScreenOf(centre);
    const Vector2 start = hand.ScreenOf(handle);
    const Vector2 arm = start - c;
    const float radius = arm.Magnitude();
    const float from = std::atan2(arm.y, arm.x);
    hand.Down(start);
    const int steps = 24;
    // Short steps keep the pointer on the circle instead of cutting across it: 90 degrees becomes
    // 24 moves of 3.75. Angles add up from the start, so turns beyond 180 degrees keep their
    // direction.
    for (int i = 1; i <= steps && hand.ok(); ++i) {
        const float angle = from + degrees * kDeg2Rad * static_cast<float>(i) / steps;
        hand.MoveTo(c + Vector2{std::cos(angle), std::sin(angle)} * radius, 60);
    }
    hand.Up();
}

void ScrollIntoView(AutoplayHand& hand, GameObject& scroller, GameObject& item) {
    auto* view = dynamic_cast<RectTransform*>(&scroller.transform());
    auto* shown = dynamic_cast<RectTransform*>(&item.transform());
    if (!view || !shown) return;
    // Corners are read again for each swipe, because the scroller may not move exactly as far as
    // the finger. It gives up silently after eight.
    for (int swipe = 0; swipe < 8 && hand.ok(); ++swipe) {
        const auto v = view->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        const auto c = shown->GetWorldCorners();
        const Vector2 centre = (c[0] + c[2]) * 0.5f;
        // Keeping the centre 0.8 of a width from the edge leaves 0.3 of a width clear beside the
        // item.
        const float margin = (c[2].x - c[0].x) * 0.8f;
        // How far the item must travel to sit inside, along the scroller's length.
        const bool across = v[2].x - v[0].x >= v[2].y - v[0].y;
        float shift = 0;
        if (across) {
            if (centre.x > v[2].x - margin) shift = (v[2].x - margin) - centre.x;
            if (centre.x < v[0].x + margin) shift = (v[0].x + margin) - centre.x;
        } else {
            if (centre.y > v[2].y - margin) shift = (v[2].y - margin) - centre.y;
            if (centre.y < v[0].y + margin) shift = (v[0].y + margin) - centre.y;
        }
        // The exact comparison works because shift is changed only when the centre is beyond a
        // margin.
        if (shift == 0) return;
        const float reach = across ? (v[2].x - v[0].x) * 0.6f : (v[2].y - v[0].y) * 0.6f;
        // Limits a swipe to 60% of the view, so that it starts and ends inside. For a view from 0
        // to 1000 and an item 200 wide centred at 1500, the shift of -660 becomes -600, and the
        // next swipe does the rest.
        shift = std::clamp(shift, -reach, reach);
        // A short swipe would be a tap on the item under the finger.
        const float least = 4 * hand.world().Service<EventSystem>().dragThreshold;
        if (std::fabs(shift) < least) shift = shift < 0 ? -least : least;
        const Vector2 middle = (v[0] + v[2]) * 0.5f;
        const Vector2 along = across ? Vector2{shift, 0} : Vector2{0, shift};
        hand.Down(middle - along * 0.5f);
        hand.MoveTo(middle + along * 0.5f, 18);
        hand.Frames(2);
        hand.Up();
        // Lets the content move on before its corners are measured again.
        hand.Frames(4);
    }
}

void CloseDailyRewards(AutoplayHand& hand) {
    GameObject* window = hand.world().FindByPath("DailyRewards/DailyRewardsCanvas", true);
    if (!window || !window->activeInHierarchy()) return;
    GameObject* close = hand.world().FindByPath("DailyRewards/DailyRewardsCanvas/Box/CloseWindowBtn", true);
    if (!close) return hand.Fail("the daily rewards window has no close button");
    hand.Tap(*close, "the daily rewards' close button");
    // Waiting for the window to go keeps the next gesture from landing on it.
    hand.WaitFor([window] { return !window->activeInHierarchy(); }, 1, "the daily rewards window to close");
}

}  // namespace content::autoplay
