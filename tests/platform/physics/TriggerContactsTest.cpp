/*
 * Checks when overlapping boxes are reported to their objects and how the overlap itself is
 * judged. The first four tests place boxes through Box, whose Recorder writes enter hooks into
 * events, then step the world and compare that list. The last two ask Overlaps and OverlapPoint
 * directly, with no step between changing a transform and asking.
 */
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {
using Triggers = PhysicsFixture;
using Strings = std::vector<std::string>;
}  // namespace

TEST_F(Triggers, EachEntryCountsOnceAndAgainAfterLeaving) {
    Box("Water", {0, 0}, {6, 11}, true);
    // Water reaches from x -3 to 3 and y -5.5 to 5.5; this box starts at 9.5, well outside.
    auto& hit = Box("Sprayhit", {10, 0}, {1, 1});

    world.Step();
    EXPECT_TRUE(events.empty());

    hit.transform().SetPosition({2, 0, 0});
    world.Step(3);  // staying inside adds nothing
    EXPECT_EQ(events, (Strings{"Water.Enter:Sprayhit", "Sprayhit.Enter:Water"}));

    events.clear();
    hit.transform().SetPosition({10, 0, 0});
    // This step sees the box outside. Positions (2, 0) and (-2, 4) both lie inside the water, so
    // without it there would be no leaving to notice between them.
    world.Step();
    hit.transform().SetPosition({-2, 4, 0});
    world.Step();
    EXPECT_EQ(events, (Strings{"Water.Enter:Sprayhit", "Sprayhit.Enter:Water"}));
}

TEST_F(Triggers, SwitchingOnOrShowingInsideCountsAsEntering) {
    Box("Water", {0, 0}, {6, 11}, true);
    auto& hit = Box("TowelHit", {1, 1}, {1, 1});
    world.Step();
    ASSERT_EQ(events.size(), 2u);

    struct Case {
        const char* how;
        void (*off)(BoxCollider2D&);
        void (*on)(BoxCollider2D&);
    };
    const Case cases[] = {
        {"collider switched off and on", [](BoxCollider2D& c) { c.enabled = false; },
         [](BoxCollider2D& c) { c.enabled = true; }},
        {"object hidden and shown", [](BoxCollider2D& c) { c.gameObject().SetActive(false); },
         [](BoxCollider2D& c) { c.gameObject().SetActive(true); }},
    };
    // Each case ends with the box on and inside, which is the state the next one starts from.
    for (const Case& c : cases) {
        events.clear();
        c.off(hit);
        world.Step(2);
        EXPECT_TRUE(events.empty()) << c.how << ": while off nothing enters";
        c.on(hit);
        world.Step();
        EXPECT_EQ(events, (Strings{"Water.Enter:TowelHit", "TowelHit.Enter:Water"})) << c.how;
    }
}

TEST_F(Triggers, OnlyPairsWithATriggerOnDifferentObjectsCount) {
    Box("SolidA", {0, 0}, {2, 2});
    Box("SolidB", {0.5f, 0}, {2, 2});
    // Spans x 4 to 6, clear of the solids, which end at 1.5, so its own two colliders meet nothing
    // but each other.
    auto& both = Box("Both", {5, 0}, {2, 2}, true);
    both.gameObject().Add<BoxCollider2D>({.size = {1, 1}, .isTrigger = true});  // same object: never a pair
    world.Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(Triggers, AHandlerThatHidesTheOtherStopsItsDelivery) {
    // The water hides the hit area at once (as the cleaning tools' leave-off does).
    struct Hider : Component {
        // The water is told first, so this runs before the box's own Recorder would be called;
        // hiding the box must cancel that second call.
        void OnTriggerEnter2D(Collider2D& other) override { other.gameObject().SetActive(false); }
    };
    auto& water = Box("Water", {0, 0}, {6, 11}, true);
    water.gameObject().AddComponent<Hider>();
    auto& hit = Box("DryerHit", {0, 0}, {1, 1});
    world.Step();
    EXPECT_EQ(events, (Strings{"Water.Enter:DryerHit"}));

    events.clear();
    hit.gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(events, (Strings{"Water.Enter:DryerHit"})) << "shown again inside: a new entry";
}

TEST_F(Triggers, RotatedAndScaledBoxesOverlapByTheirOutlines) {
    struct Case {
        const char* what;
        Vector2 bAt;
        float aDegrees;
        Vector3 aScale;
        bool overlap;
    };
    // A: 4 x 0.5 bar at the origin. B: a 0.5 x 0.5 box.
    const Case cases[] = {
        {"level bar misses a box above its end", {1.6f, 1.6f}, 0, {1, 1, 1}, false},
        {"bar turned 45 degrees reaches it", {1.2f, 1.2f}, 45, {1, 1, 1}, true},
        {"bar turned 45 degrees misses a box inside its bounds", {1.2f, -1.2f}, 45, {1, 1, 1}, false},
        {"bar turned -45 degrees reaches the other side", {1.2f, -1.2f}, -45, {1, 1, 1}, true},
        {"bar turned 90 degrees stands upright", {0, 1.9f}, 90, {1, 1, 1}, true},
        {"scaled down, it falls short", {1.6f, 0}, 0, {0.5f, 1, 1}, false},
        {"scaled up, it reaches", {3.5f, 0}, 0, {2, 1, 1}, true},
        {"scale 0 touches nothing", {0, 0}, 0, {0, 0, 1}, false},
    };
    // At 45 degrees the bar's bounds reach 1.59 each way, so a box at (1.2, -1.2) lies within
    // them. Yet its centre is 1.70 from the bar's long axis, and they could touch only up to 0.25
    // + 0.35.
    for (const Case& c : cases) {
        World w;
        auto& a = w.Create("A");
        a.transform().SetLocalRotation(c.aDegrees);
        a.transform().SetLocalScale(c.aScale);
        auto& boxA = a.Add<BoxCollider2D>({.size = {4, 0.5f}});
        auto& b = w.Create("B", Vector3{c.bAt.x, c.bAt.y, 0});
        auto& boxB = b.Add<BoxCollider2D>({.size = {0.5f, 0.5f}, .isTrigger = true});
        EXPECT_EQ(boxA.Overlaps(boxB), c.overlap) << c.what;
        EXPECT_EQ(boxB.Overlaps(boxA), c.overlap) << c.what;
    }
}

TEST_F(Triggers, AChildBoxFollowsItsParentsTurn) {
    auto& tool = world.Create("Tool");
    auto& tip = world.Create("Tip", Vector3{3, 0, 0}, &tool.transform());
    auto& tipBox = tip.Add<BoxCollider2D>({.size = {1, 1}});
    EXPECT_TRUE(tipBox.OverlapPoint({3, 0}));
    // Positive degrees turn counterclockwise, taking the tip from (3, 0) to (0, 3).
    tool.transform().SetLocalRotation(90);
    EXPECT_FALSE(tipBox.OverlapPoint({3, 0}));
    EXPECT_TRUE(tipBox.OverlapPoint({0, 3}));
    // Before this the tip covers x -0.5 to 0.5; doubled it covers -1 to 1, so 0.9 is now inside.
    tip.transform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(tipBox.OverlapPoint({0.9f, 3})) << "scale 2 makes the tip 2 units wide";
}
