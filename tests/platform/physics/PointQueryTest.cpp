/*
 * Checks which 2D collider a point query returns when several overlap, how layer masks narrow the
 * choice, and how a box gets its default size. In the main test the current winner is switched off
 * step by step to reveal the next one. Render order decides first, then hierarchy order, and
 * disabled colliders and inactive objects are left out.
 */
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

using PointQuery = PhysicsFixture;

// OverlapPoint gives null on a miss; "none" lets that case be compared as a string too.
std::string TopAt(World& w, Vector2 p, uint32_t mask = kAllLayers) {
    Collider2D* c = w.Service<Physics2D>().OverlapPoint(p, mask);
    return c ? c->gameObject().name() : "none";
}

}  // namespace

TEST_F(PointQuery, PicksTheTopmostByRenderOrder) {
    auto& plain = Box("NoRenderer", {0, 0}, {4, 4});
    auto& low = Box("Low", {0, 0}, {4, 4});
    low.gameObject().Add<SpriteRenderer>({.sortingOrder = 5});
    auto& high = Box("High", {0, 0}, {4, 4});
    high.gameObject().Add<SpriteRenderer>({.sortingOrder = 12});
    auto& tie = Box("TieLaterInHierarchy", {0, 0}, {4, 4});
    tie.gameObject().Add<SpriteRenderer>({.sortingOrder = 5});
    // Created last but placed first in the hierarchy: a child of the first root.
    auto& early = world.Create("TieEarlierInHierarchy", &plain.transform());
    early.Add<SpriteRenderer>({.sortingOrder = 12});
    early.Add<BoxCollider2D>({.size = {4, 4}});
    (void)low;

    // Depth first, the five boxes run NoRenderer, TieEarlierInHierarchy, Low, High,
    // TieLaterInHierarchy.
    EXPECT_EQ(TopAt(world, {1, 1}), "High") << "order 12 ties; High comes later in hierarchy order";
    high.gameObject().SetActive(false);
    EXPECT_EQ(TopAt(world, {1, 1}), "TieEarlierInHierarchy");
    early.SetActive(false);
    // Both boxes of order 12 are off now, so the tie at order 5 decides, again for the later one.
    EXPECT_EQ(TopAt(world, {1, 1}), "TieLaterInHierarchy");
    tie.enabled = false;
    EXPECT_EQ(TopAt(world, {1, 1}), "Low") << "a disabled collider is not hit";
    low.gameObject().GetComponent<SpriteRenderer>()->enabled = false;
    EXPECT_EQ(TopAt(world, {1, 1}), "Low") << "without a drawn renderer, the later of the two wins";
    // The boxes reach 2 units from their centre, so (3, 3) misses them.
    EXPECT_EQ(TopAt(world, {3, 3}), "none");

    auto all = world.Service<Physics2D>().OverlapPointAll({1, 1});
    // The two colliders still active and enabled are listed topmost first, so entry 0 agrees with
    // OverlapPoint.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject().name(), "Low");
    EXPECT_EQ(all[1]->gameObject().name(), "NoRenderer");
}

TEST_F(PointQuery, LayerMaskFilters) {
    auto& onFive = Box("OnLayer5", {0, 0}, {2, 2});
    onFive.gameObject().SetLayer(5);
    onFive.gameObject().Add<SpriteRenderer>({.sortingOrder = 3});
    Box("OnLayer0", {0, 0}, {2, 2});

    // OnLayer0 comes later in the hierarchy but has no renderer, so the box with order 3 wins
    // until a mask removes it.
    EXPECT_EQ(TopAt(world, {0, 0}), "OnLayer5");
    EXPECT_EQ(TopAt(world, {0, 0}, LayerBit(0)), "OnLayer0");
    EXPECT_EQ(TopAt(world, {0, 0}, LayerBit(5) | LayerBit(9)), "OnLayer5");
    EXPECT_EQ(TopAt(world, {0, 0}, LayerBit(9)), "none");
    // A 32-bit mask has room for layers 0 to 31, and shifting a 32-bit value by 32 is undefined in
    // C++. An out-of-range layer therefore gives an empty mask.
    EXPECT_EQ(LayerBit(32), 0u);
}

TEST_F(PointQuery, AnUnsizedBoxFitsItsSprite) {
    auto texture = Texture::Create(200, 300);
    auto& o = world.Create("Tool", Vector3{0, 0, 0});
    o.Add<SpriteRenderer>({.sprite = Sprite::Create(texture, {}, {0, 0})});  // pivot at the bottom-left
    auto& box = o.Add<BoxCollider2D>();
    // 200 x 300 pixels become 2 x 3 units, at 100 pixels to the unit. With the pivot in the
    // corner, the sprite's centre is half its size away, hence the offset (1, 1.5).
    EXPECT_EQ(box.size, Vector2(2, 3));
    EXPECT_EQ(box.offset, Vector2(1, 1.5f));

    auto& bare = world.Create("Bare").Add<BoxCollider2D>();
    // With no sprite to measure, the box is one unit square.
    EXPECT_EQ(bare.size, Vector2(1, 1));
}
