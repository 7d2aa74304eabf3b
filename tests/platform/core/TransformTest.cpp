/*
 * Checks how a child's local placement and its parent chain combine into a world placement, and
 * how the hierarchy is ordered, searched and guarded. The tests build objects through a World,
 * change them through their Transform and read the results back in local and world terms. Each
 * test has its own World, so nothing carries over.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "tests/support/ExpectNear.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

TEST(Transform, WorldPlacementComposesParentChain) {
    World world;
    Transform& parent = world.Create("P", {10, 0, 0}).transform();
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    Transform& child = world.Create("C", {1, 0, 0}, &parent).transform();
    // Scale applies first, then rotation, then translation: local (1, 0) doubles to (2, 0), turns
    // to (0, 2) and moves to (10, 2).
    ExpectNear(child.position(), {10, 2, 0});
    EXPECT_NEAR(child.rotation(), 90, 1e-4);
    child.SetPosition({10, 0, 0});
    ExpectNear(child.localPosition(), {0, 0, 0});
}

TEST(Transform, ReparentKeepsOrResetsWorldPlacement) {
    World world;
    Transform& a = world.Create("A", {5, 5, 0}).transform();
    a.SetLocalScale({2, 2, 1});
    Transform& moved = world.Create("M", {1, 1, 0}).transform();
    moved.SetParent(&a, true);
    ExpectNear(moved.position(), {1, 1, 0});
    // (1 - 5) / 2 = -2 on x and y; the local scale must also become 0.5 for the world scale to
    // stay 1.
    ExpectNear(moved.localPosition(), {-2, -2, 0});
    ExpectNear(moved.lossyScale(), {1, 1, 1});

    Transform& kept = world.Create("K", {1, 1, 0}).transform();
    kept.SetParent(&a, false);
    ExpectNear(kept.localPosition(), {1, 1, 0});
    // The local values are taken over as they are, so the world position becomes 5 + 2 * 1 = 7.
    ExpectNear(kept.position(), {7, 7, 0});
}

TEST(Transform, SiblingOrderAndFindByPath) {
    World world;
    Transform& root = world.Create("Canvas").transform();
    Transform& panel = world.Create("Panel", &root).transform();
    world.Create("NoBtn", &panel);
    Transform& yes = world.Create("YesBtn", &panel).transform();
    EXPECT_EQ(yes.GetSiblingIndex(), 1);
    yes.SetAsFirstSibling();
    EXPECT_EQ(panel.GetChild(0), &yes);
    EXPECT_EQ(root.Find("Panel/YesBtn"), &yes);
    // Transform::Find leaves out the starting object's name, while World::Find begins with the
    // root's.
    EXPECT_EQ(world.Find("Canvas/Panel/YesBtn"), &yes.gameObject());
    panel.gameObject().SetActive(false);
    EXPECT_EQ(world.Find("YesBtn"), nullptr);  // only active objects
    EXPECT_EQ(world.FindByPath("Canvas/Panel/YesBtn", true), &yes.gameObject());
}

TEST(Transform, BadIndexAndCyclesAreRefusedWithALogLine) {
    World world;
    LogCapture log;
    Transform& a = world.Create("A").transform();
    Transform& b = world.Create("B", &a).transform();
    EXPECT_EQ(a.GetChild(3), nullptr);
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    // One line for the child index and one for the refused cycle.
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
