// Pictures in and out of files: one object tree drawn alone into a picture
// of its own, and PNG bytes read back into a texture, damaged ones refused.
#include <string>

#include "platform/render/Framebuffer.h"
#include "platform/render/PngDecode.h"
#include "platform/render/TreeSnapshot.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

class TreeSnapshotTest : public RenderTest {};

TEST_F(TreeSnapshotTest, DrawsOnlyTheTreeByOrderFittedToItsBoundsOnClear) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    GameObject& root = world.Create("Case");
    // A 4 x 8 unit red body, a blue square over its middle drawn after it
    // though made first, and a green square outside the tree over both.
    GameObject& over = SpriteObject("Over", PixelSprite(SolidTexture(8, 8, blue)), 5);
    over.transform().SetParent(&root.transform(), false);
    GameObject& body = SpriteObject("Body", PixelSprite(SolidTexture(32, 64, red)), 1);
    body.transform().SetParent(&root.transform(), false);
    SpriteObject("Elsewhere", PixelSprite(SolidTexture(80, 80, green)), 9);
    GameObject& hidden = SpriteObject("Hidden", PixelSprite(SolidTexture(200, 200, green)), 9);
    hidden.transform().SetParent(&root.transform(), false);
    hidden.SetActive(false);

    Framebuffer picture(1, 1);
    ASSERT_TRUE(SnapshotTree(world, root, picture, {.maxWidth = 40, .maxHeight = 400, .margin = 0}));
    EXPECT_EQ(picture.width(), 40);
    EXPECT_EQ(picture.height(), 80) << "the body's shape, scaled to the width allowed";
    EXPECT_EQ(picture.ReadPixel(20, 40), blue);
    EXPECT_EQ(picture.ReadPixel(3, 5), red);

    ASSERT_TRUE(SnapshotTree(world, root, picture, {.maxWidth = 100, .maxHeight = 100, .margin = 0.25f}));
    EXPECT_EQ(picture.height(), 100);
    EXPECT_EQ(picture.ReadPixel(1, 1).a, 0) << "the margin is clear";
    EXPECT_EQ(picture.width(), 67) << "8 x 12 units with the margin";
    EXPECT_EQ(picture.ReadPixel(33, 50), blue);

    hidden.transform().SetParent(nullptr);
    body.SetActive(false);
    over.SetActive(false);
    EXPECT_FALSE(SnapshotTree(world, root, picture)) << "nothing to draw";
}

TEST(PngDecode, ReadsBackWhatTheFramebufferWritesAndRefusesDamage) {
    Framebuffer f(3, 2);
    f.Clear({0, 0, 0, 0});
    f.Clear({1, 0, 0, 1}, 0, 0, 1, 1);     // top-left: red
    f.Clear({0, 0, 1, 0.5f}, 2, 1, 1, 1);  // bottom-right: half-clear blue
    std::string png, error;
    ASSERT_TRUE(f.EncodePng(png, error)) << error;
    AssetRef<Texture> t = DecodePng(png, "round trip", error);
    ASSERT_TRUE(t) << error;
    ASSERT_EQ(t->width(), 3);
    ASSERT_EQ(t->height(), 2);
    EXPECT_EQ(t->GetPixel(0, 1), (Color32{255, 0, 0, 255})) << "texture row 0 is the bottom";
    EXPECT_EQ(t->GetPixel(2, 0).b, 255);
    EXPECT_NEAR(t->GetPixel(2, 0).a, 128, 1);
    EXPECT_EQ(t->GetPixel(1, 0).a, 0);

    std::string huge = png;
    huge[16] = 0x7f;  // a width of about two billion in the header
    // After the header, a text chunk that says it is 800 MB long.
    const std::string lying = png.substr(0, 33) + std::string("\x32\x00\x00\x00tEXt", 8) + png.substr(33);
    const std::string damaged[] = {"", "not a picture", png.substr(0, png.size() / 2), huge, lying};
    for (const std::string& bytes : damaged) {
        error.clear();
        EXPECT_FALSE(DecodePng(bytes, "damaged", error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine::test
