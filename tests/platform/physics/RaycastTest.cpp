/*
 * Checks ray casts against flat quads: the hit point, distance and texture coordinates, and which
 * quad is reported when several lie on the ray. Cast turns a world point into screen pixels and
 * those into a ray from the main camera, so the camera's mapping is tested along with the
 * collider. The camera sits at z = -10 and looks along +z, so the distance to a quad in front of
 * it is the quad's z plus 10.
 */
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

struct Raycasts : PhysicsFixture {
    // No mesh is given to the collider. The expected values treat it as a 1 x 1 quad centred on
    // its transform, so the scale is its size in units.
    MeshCollider& Quad(const std::string& name, Vector3 at, Vector3 scale, int layer = 0, float degrees = 0) {
        auto& o = world.Create(name, at);
        o.transform().SetLocalScale(scale);
        o.transform().SetLocalRotation(degrees);
        o.SetLayer(layer);
        return o.AddComponent<MeshCollider>();
    }
    // From the main camera through a world point, as the paint canvas casts.
    bool Cast(Vector2 worldPoint, RaycastHit& hit, uint32_t mask = kAllLayers) {
        Ray ray = Camera::main(world)->ScreenPointToRay(Screen(worldPoint));
        return world.Service<Physics>().Raycast(ray, hit, std::numeric_limits<float>::infinity(), mask);
    }
};

}  // namespace

TEST_F(Raycasts, TextureCoordinatesOfAMovedAndScaledQuad) {
    // 6 x 10 units, centred at (2, -1), 4 units in front of the camera.
    Quad("Canvas", {2, -1, -6}, {6, 10, 1});
    struct Case {
        Vector2 at;
        Vector2 uv;
    };
    // The coordinate is (point - centre) / size + 0.5: for (3.5, 1.5), 1.5 / 6 + 0.5 and 2.5 / 10
    // + 0.5 both give 0.75. Points exactly on an edge or corner still count as hits.
    const Case cases[] = {
        {{2, -1}, {0.5f, 0.5f}},  // centre
        {{-1, -6}, {0, 0}},       // bottom-left corner
        {{5, -6}, {1, 0}},        // bottom-right
        {{-1, 4}, {0, 1}},        // top-left
        {{5, 4}, {1, 1}},         // top-right
        {{3.5f, 1.5f}, {0.75f, 0.75f}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Cast(c.at, hit)) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f) << c.at.x << "," << c.at.y;
        // The distance is 4 at the corners as well as at the centre, because the camera's rays run
        // parallel.
        EXPECT_NEAR(hit.distance, 4, 1e-4f);
        EXPECT_NEAR(hit.point.x, c.at.x, 1e-4f);
        EXPECT_EQ(hit.gameObject()->name(), "Canvas");
    }
    RaycastHit miss;
    // The right edge is at 2 + 3 = 5 and the top edge at -1 + 5 = 4, so both points lie just
    // outside.
    EXPECT_FALSE(Cast({5.2f, 0}, miss));
    EXPECT_FALSE(Cast({2, 4.3f}, miss));
}

TEST_F(Raycasts, ATurnedQuadTurnsItsCoordinates) {
    Quad("Turned", {0, 0, 0}, {4, 2, 1}, 0, 90);  // now 2 wide, 4 tall; u runs up
    RaycastHit hit;
    ASSERT_TRUE(Cast({0, 1.5f}, hit));
    // Local x runs up the side that is 4 units long: 1.5 / 4 + 0.5 = 0.875.
    EXPECT_NEAR(hit.textureCoord.x, 0.875f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-4f);
    ASSERT_TRUE(Cast({-0.9f, 0}, hit));
    // 0.9 units along local y on the side of 2 units gives 0.9 / 2 + 0.5 = 0.95.
    EXPECT_NEAR(hit.textureCoord.y, 0.95f, 1e-4f) << "local +y points to world -x";
}

TEST_F(Raycasts, LayerMaskDisabledCollidersAndDistance) {
    auto& near = Quad("NearOnLayer8", {0, 0, -5}, {4, 4, 1}, 8);
    auto& far = Quad("FarOnLayer0", {0, 0, 5}, {4, 4, 1}, 0);
    Quad("BehindCamera", {0, 0, -20}, {4, 4, 1}, 0);
    RaycastHit hit;

    ASSERT_TRUE(Cast({0, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "NearOnLayer8");
    EXPECT_NEAR(hit.distance, 5, 1e-4f);

    // The mask removes the nearer quad, so the ray goes on to z = 5. BehindCamera is on layer 0
    // too, but it lies behind the start of the ray.
    ASSERT_TRUE(Cast({0, 0}, hit, LayerBit(0)));
    EXPECT_EQ(hit.gameObject()->name(), "FarOnLayer0");
    EXPECT_NEAR(hit.distance, 15, 1e-4f);

    EXPECT_FALSE(Cast({0, 0}, hit, LayerBit(3)));

    near.enabled = false;
    ASSERT_TRUE(Cast({0, 0}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "FarOnLayer0") << "a switched-off collider lets the ray through";

    far.gameObject().SetActive(false);
    EXPECT_FALSE(Cast({0, 0}, hit));

    // Cast sets no distance limit, so this ray is built by hand. The near quad is still disabled
    // and the far one is 15 units away, so a limit of 14 finds nothing.
    Ray ray = Camera::main(world)->ScreenPointToRay(Screen({0, 0}));
    far.gameObject().SetActive(true);
    EXPECT_FALSE(world.Service<Physics>().Raycast(ray, hit, 14.0f)) << "beyond maxDistance";
}

TEST_F(Raycasts, StackedQuadsAtOneDepthReportTheTopmost) {
    auto& lower = Quad("Lower", {0, 0, 0}, {4, 4, 1});
    lower.gameObject().Add<MeshRenderer>({.sortingOrder = 11});
    auto& upper = Quad("Upper", {0, 0, 0}, {4, 4, 1});
    upper.gameObject().Add<MeshRenderer>({.sortingOrder = 10});
    RaycastHit hit;
    ASSERT_TRUE(Cast({0, 0}, hit));
    // Both hits are at distance 10, so the sorting order breaks the tie, even though Upper comes
    // later in the hierarchy.
    EXPECT_EQ(hit.gameObject()->name(), "Lower") << "order 11 is drawn over order 10";
}
