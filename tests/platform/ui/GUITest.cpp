// The immediate GUI pass: OnGUI draws in GUI pixels (top-left origin, y
// down) over the canvas.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/GUI.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRenderer.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// Draws textures and labels from a component's OnGUI and reads the finished frame back. GUI rects
// count y down from the top while Pixel counts it up from the bottom, so GUI y becomes the screen
// height minus y. The tests cover drawing order over the canvas, blending, the label cache and
// calls made outside the pass.
AssetRef<Texture> Solid(Color32 c) {
    auto t = Texture::Create(4, 4);
    t->SetPixels32(std::vector<Color32>(16, c));
    t->Apply();
    return t;
}

class Backdrop : public Component {
public:
    AssetRef<Texture> texture;
    Rect rect;
    bool alphaBlend = true;
    std::string label;
    void OnGUI() override {
        // The texture goes first so that the label lands on top of it.
        GUI::DrawTexture(rect, texture.get(), alphaBlend);
        if (!label.empty())
            GUI::Label({rect.x, rect.y, 20, 20}, label, {.fontSize = 15, .bold = true, .textColor = Color::white()});
    }
};

}  // namespace

TEST(GUI, DrawsInTopLeftPixelsOverTheCanvas) {
    UIWorld ui(1080, 1920);
    ui.AddImage("Panel", {.size = {1080, 1920}}, Color{0, 0, 1, 1});  // the canvas below
    auto& bg = ui.world.Create("BannerBg").AddComponent<Backdrop>();
    bg.texture = Solid({255, 0, 0, 255});
    // Covers GUI y 20 to 60, which is pixel y 1860 to 1900 on a 1920 screen.
    bg.rect = {10, 20, 300, 40};
    ui.Frame();
    EXPECT_TRUE(IsColor(ui.Pixel(15, 1920 - 25), {255, 0, 0, 255}));  // GUI (15, 25)
    EXPECT_TRUE(IsColor(ui.Pixel(15, 25), {0, 0, 255, 255}));         // not flipped the other way
    EXPECT_TRUE(IsColor(ui.Pixel(15, 1920 - 65), {0, 0, 255, 255}));  // below the rect

    bg.gameObject().SetActive(false);  // no OnGUI for inactive objects
    ui.Frame();
    EXPECT_TRUE(IsColor(ui.Pixel(15, 1920 - 25), {0, 0, 255, 255}));
}

TEST(GUI, WithoutAlphaBlendTheTextureReplacesThePixels) {
    UIWorld ui(200, 200);
    auto& bg = ui.world.Create("BannerBg").AddComponent<Backdrop>();
    bg.texture = Solid({255, 255, 255, 128});
    bg.rect = {0, 0, 200, 100};
    for (bool blend : {true, false}) {
        bg.alphaBlend = blend;
        ui.Frame();
        // GUI y 0 to 100 is pixel y 100 to 200 here, so this is the middle of the rect. Alpha
        // tells the modes apart: blending over the frame leaves 255, replacing writes the
        // texture's own 128.
        Color32 px = ui.Pixel(100, 150);
        EXPECT_EQ(px.a, blend ? 255 : 128) << blend;
    }
}

TEST(GUI, LabelsOverflowTheirRectAndAreLetGoWhenNotDrawn) {
    UIWorld ui(1080, 1920);
    auto& bg = ui.world.Create("BannerBg").AddComponent<Backdrop>();
    bg.texture = Solid({0, 0, 0, 255});
    bg.rect = {100, 100, 400, 40};
    bg.label = "ADVERTISEMENT";  // far wider than its 20 x 20 rect
    ui.Frame();
    // Counts bright pixels between x0 and x1 in the band of GUI y 100 to 125. The texture behind
    // is black and the text white, so red above 128 can only be text.
    auto inkAt = [&](int x0, int x1) {
        int n = 0;
        for (int y = 1920 - 125; y < 1920 - 100; ++y)
            for (int x = x0; x < x1; ++x) n += ui.Pixel(x, y).r > 128;
        return n;
    };
    EXPECT_GT(inkAt(100, 120), 0);
    EXPECT_GT(inkAt(160, 260), 0);  // past the rect: the text runs on
    ImmediateGUI& gui = ui.world.Service<UIRenderer>().gui();
    EXPECT_EQ(gui.cachedLabels(), 1);
    ui.world.Step(3);
    EXPECT_EQ(gui.cachedLabels(), 1);  // drawn every pass from one raster
    // An empty label makes OnGUI skip GUI::Label, and one frame without it is enough to empty the
    // cache.
    bg.label.clear();
    ui.Frame();
    EXPECT_EQ(gui.cachedLabels(), 0);
}

TEST(GUI, CallsOutsideThePassAreIgnoredWithAWarning) {
    World world;
    InstallUI(world);
    // Must exist before the call, or the warning would go by uncaught.
    LogCapture log;
    auto tex = Solid({255, 0, 0, 255});
    // Called straight from the test with no frame running, so no OnGUI pass is open.
    GUI::DrawTexture({0, 0, 10, 10}, tex.get());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GUI.DrawTexture is only drawn from OnGUI; ignored"));
}
