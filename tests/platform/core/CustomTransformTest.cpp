/*
 * Checks that copying an object keeps a Transform subclass and its own data, for the root, for a
 * child and for a copy of a copy. CreateWith is handed the transform to use, and Instantiate must
 * reproduce its dynamic type.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace engine;

namespace {

// A layout-driven transform: local position comes from an offset field.
class OffsetTransform : public Transform {
public:
    // No Reflect override lists this field, yet the copy must carry it.
    Vector2 offset;
    Vector3 localPosition() const override { return {offset.x, offset.y, 0}; }
    // Drops z: setting (3, 4, 5) reads back as (3, 4, 0).
    void SetLocalPosition(Vector3 p) override { offset = {p.x, p.y}; }
};

}  // namespace

TEST(CustomTransform, CopyKeepsTheSubclassAndItsFields) {
    World world;
    GameObject& root = world.CreateWith("Panel", std::make_unique<OffsetTransform>());
    auto& rt = static_cast<OffsetTransform&>(root.transform());
    rt.offset = {5, 6};
    world.CreateWith("Label", std::make_unique<OffsetTransform>(), &root.transform());

    GameObject& copy = world.Instantiate(root);
    // The cast yields null if the copy was made as a plain Transform.
    auto* copied = dynamic_cast<OffsetTransform*>(&copy.transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->offset, Vector2(5, 6));
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_NE(dynamic_cast<OffsetTransform*>(copy.transform().GetChild(0)), nullptr);

    // A copy of a copy stays the subclass too.
    GameObject& again = world.Instantiate(copy);
    EXPECT_NE(dynamic_cast<OffsetTransform*>(&again.transform()), nullptr);
}
