#include "banner/BannerBgManager.h"

#include <gtest/gtest.h>

#include "banner/BannerAdSettings.h"
#include "banner/BannerPlacement.h"
#include "banner/SafeArea.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "platform/ui/UI.h"

using namespace engine;

namespace {

// Stands in for the ad manager, which lives in a folder above.
struct FakeAdSettings : Component, BannerAdSettings {
    bool smart = false, show = true;
    // A different position for each kind, so a mix-up between them would show in the placement.
    AdPosition small = AdPosition::Bottom, adaptive = AdPosition::Top, big = AdPosition::BottomLeft;
    // Makes this component the settings that the backdrop manager reads, without a direct
    // reference between the two.
    void Awake() override { BannerAdSettings::Publish(*this); }
    bool BannerHasSmartbanner() const override { return smart; }
    bool BannerShowBackground() const override { return show; }
    AdPosition BannerPosition(BannerAdTypes t) const override {
        // Whatever is neither BANNER nor ADAPTIVE gets the position in `big`.
        return t == BannerAdTypes::BANNER ? small : t == BannerAdTypes::ADAPTIVE ? adaptive : big;
    }
};

class BannerBgTest : public ::testing::Test {
protected:
    // Sets the screen before anything is created, so the components wake with the final size, dpi
    // and safe area. The settings are added before the manager that depends on them, and the smart
    // flag is in place before any size is computed.
    void Make(int w, int h, float dpi, Rect safe, bool smart = false) {
        world.screen() = {w, h, dpi, safe, ScreenOrientation::Portrait};
        InstallUI(world);
        GameObject& o = world.Create("Backdrop");
        settings = &o.AddComponent<FakeAdSettings>();
        settings->smart = smart;
        auto& area = o.AddComponent<SafeArea>();
        bg = &o.AddComponent<BannerBgManager>();
        bg->ScreenSafeArea = area;
    }
    World world;
    // Both pointers refer to components that live in `world`, so they are valid only as long as it
    // is.
    FakeAdSettings* settings = nullptr;
    BannerBgManager* bg = nullptr;
};

}  // namespace

TEST_F(BannerBgTest, DefaultSizesAt480DpiAndTheDrawnBackdrops) {
    Make(1080, 2340, 480, {0, 63, 1080, 2214});
    bg->SetDefaultBannerSize();
    bg->SetDefaultNativeSize();
    {
        LogCapture log;
        bg->SetDefaultAdaptiveBannerSize();
        EXPECT_TRUE(log.Contains("1"));
    }
    // Sizes scale with dpi / 160, here 480 / 160 = 3: the standard banner is 320 x 55 units,
    // giving 960 x 165, and the native one 300 x 255, giving 900 x 765.
    EXPECT_EQ(bg->bannerSize(), (Vector2{960, 165}));
    EXPECT_EQ(bg->nativeSize(), (Vector2{900, 765}));
    EXPECT_EQ(bg->adaptiveSize().y, 105);
    world.Step();
    // The images exist only after a Step. Building adds a margin: 960 + 30 by 165 + 20 for the
    // standard banner, the same for the native one. The adaptive image takes the screen width and
    // grows only in height, 105 + 30.
    ASSERT_NE(bg->bannerImage(), nullptr);
    EXPECT_EQ(bg->bannerImage()->width(), 990);
    EXPECT_EQ(bg->bannerImage()->height(), 185);
    EXPECT_EQ(bg->nativeImage()->width(), 930);
    EXPECT_EQ(bg->nativeImage()->height(), 785);
    EXPECT_EQ(bg->adaptiveImage()->width(), 1080);
    EXPECT_EQ(bg->adaptiveImage()->height(), 135);
    // Standard backdrop at the bottom: 540 - 495 and 2340 - 185 - 63.
    EXPECT_EQ(bg->bannerPlacement().posX, 45);
    EXPECT_EQ(bg->bannerPlacement().posY, 2092);
    // Built once: a second pass keeps the grown size.
    world.Step();
    // The margin is added to the stored size itself, so building again on each Step would give
    // 1020 x 205 here.
    EXPECT_EQ(bg->bannerSize(), (Vector2{990, 185}));
}

TEST_F(BannerBgTest, SmartBannersTakeTheScreenWidthAndMoveTheLabel) {
    Make(1080, 1920, 480, {0, 0, 1080, 1920}, true);
    bg->SetDefaultBannerSize();
    bg->SetDefaultNativeSize();
    EXPECT_EQ(bg->bannerSize().x, 1080);
    EXPECT_EQ(bg->nativeSize().x, 1080);
    world.Step();
    // The image is 1080 + 30 = 1110 wide. A plain label starts 20 left of its right edge, at 1090;
    // the smart one starts 3 + 15 = 18 further left, at 1072.
    const auto& p = bg->bannerPlacement();
    // Rule 2, smart: left by borderWidth + label_FontSize from the plain label.
    EXPECT_EQ(p.labelX, p.posX + 1110 - (3 + 20 + 15));
}

TEST_F(BannerBgTest, DrawnBehindNothingWhenTheBackgroundIsOffWhileSizesStay) {
    Make(1080, 1920, 440, {0, 0, 1080, 1920});
    auto& render = world.Service<RenderSystem>();
    world.Step();
    // Read before any size is set, so this is the bare background that must return once the
    // backdrop is switched off.
    Color32 wall = render.framebuffer().ReadPixel(540, 5);
    // The colour is set before the Step that builds the image, since the image is built only once.
    bg->BannerColor = {1, 0, 0, 1};
    bg->SetDefaultBannerSize();
    world.Step();
    EXPECT_EQ(render.framebuffer().ReadPixel(540, 30).r, 255) << "the backdrop sits at the bottom";
    settings->show = false;
    world.Step();
    EXPECT_EQ(render.framebuffer().ReadPixel(540, 5).r, wall.r);
    // Switching the background off stops the drawing only; size and image are kept, unlike after a
    // destroy call.
    EXPECT_GT(bg->bannerSize().x, 0);
    EXPECT_NE(bg->bannerImage(), nullptr);
}

TEST_F(BannerBgTest, AViewWithoutSizeGivesTheDefaultAndDestroyClears) {
    Make(1080, 1920, 320, {0, 0, 1080, 1920});
    // A view that reports 0 x 0 pixels, for which the manager has to fall back to its default
    // sizes.
    struct ZeroView : BannerView {
        void LoadAd() override {}
        void Show() override {}
        void Hide() override {}
        void Destroy() override {}
        bool destroyed() const override { return false; }
        float GetHeightInPixels() const override { return 0; }
        float GetWidthInPixels() const override { return 0; }
        AdSize size() const override { return AdSize::Banner(); }
        AdPosition position() const override { return AdPosition::Top; }
        std::string unitId() const override { return ""; }
    } view;
    bg->SetBannerSize(view);
    // At 320 dpi the scale is 2, so the defaults are 320 x 55 doubled, and 300 x 255 doubled for
    // the native size below.
    EXPECT_EQ(bg->bannerSize(), (Vector2{640, 110}));
    bg->SetNativeSize(view);
    EXPECT_EQ(bg->nativeSize(), (Vector2{600, 510}));
    // Lets the images be built first, so the destroy calls have something to clear.
    world.Step();
    bg->DestroyBannerBG();
    bg->DestroyNativeG();
    EXPECT_EQ(bg->bannerImage(), nullptr);
    EXPECT_EQ(bg->nativeSize(), (Vector2{0, 0}));
}

TEST(BannerPlacement, TheTableByPositionAndOrientation) {
    struct Case {
        AdPosition at;
        BannerAdTypes type;
        bool portrait;
        float posX, posY, labelX, labelY;
    };
    // W 1080, H 2340, image 990 x 185, safe x 40 y 63; border 3, label 20, font 15.
    const Case cases[] = {
        {AdPosition::Top, BannerAdTypes::BANNER, true, 45, 63, 1015, 230},
        {AdPosition::Bottom, BannerAdTypes::BANNER, true, 45, 2092, 1015, 2095},
        {AdPosition::Bottom, BannerAdTypes::BANNER, false, 45, 2097, 1015, 2100},
        {AdPosition::Bottom, BannerAdTypes::NATIVE, false, 45, 2102, 1015, 2105},
        {AdPosition::TopLeft, BannerAdTypes::BANNER, true, 0, 63, 970, 233},
        {AdPosition::TopLeft, BannerAdTypes::BANNER, false, 30, -10, 1000, 160},
        {AdPosition::TopRight, BannerAdTypes::BANNER, true, 90, 63, 93, 230},
        {AdPosition::TopRight, BannerAdTypes::BANNER, false, 60, -10, 63, 157},
        {AdPosition::BottomLeft, BannerAdTypes::BANNER, true, 0, 2092, 970, 2095},
        {AdPosition::BottomRight, BannerAdTypes::BANNER, true, 90, 2092, 93, 2095},
        {AdPosition::Center, BannerAdTypes::BANNER, true, 45, 1141, 1015, 1308},
        {AdPosition::Center, BannerAdTypes::BANNER, false, 45, 1046.5f, 1015, 1213.5f},
        // The adaptive backdrop starts at the left edge, its label keeps the row's x.
        {AdPosition::TopRight, BannerAdTypes::ADAPTIVE, true, 0, 63, 93, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.at)) + (c.portrait ? " portrait" : " landscape"));
        // The input takes position, image size, ad type, screen size, orientation, then the safe
        // area's x and y.
        BannerPlacementInput in{c.at, 990, 185, c.type, 1080, 2340, c.portrait, 40, 63};
        BannerPositionValues v = PlaceBannerBackdrop(in);
        EXPECT_FLOAT_EQ(v.posX, c.posX);
        EXPECT_FLOAT_EQ(v.posY, c.posY);
        EXPECT_FLOAT_EQ(v.labelX, c.labelX);
        EXPECT_FLOAT_EQ(v.labelY, c.labelY);
    }
}

TEST(BannerPlacement, HalvesAreWholeBeforeTheSubtraction) {
    BannerPlacementInput in{AdPosition::Top, 501, 100, BannerAdTypes::BANNER, 1081, 1920, true, 0, 0};
    EXPECT_EQ(PlaceBannerBackdrop(in).posX, 290);
}

TEST_F(BannerBgTest, SafeAreaIsAppliedOnChangeOnlyAndLogsConformedExtents) {
    Make(1080, 1920, 440, {0, 63, 1080, 1800});
    bg->SetLogging(true);
    LogCapture log;
    // Counts the lines by their opening words, so other log output does not matter.
    auto applied = [&] {
        int n = 0;
        for (auto& l : log.lines()) n += l.text.rfind("New safe area applied to Backdrop", 0) == 0;
        return n;
    };
    world.Step();
    EXPECT_EQ(applied(), 0) << "nothing changed since it woke";
    EXPECT_EQ(bg->lastSafeArea(), (Rect{0, 63, 1080, 1800}));

    // Orientation, size and safe area all change before the next Step, so they count as one change
    // and give one log line.
    world.screen().orientation = ScreenOrientation::LandscapeLeft;
    world.screen().width = 1920;
    world.screen().height = 1080;
    world.screen().safeArea = {63, 0, 1800, 1080};
    world.Step();
    // The manager remembers the area as the screen reported it, while the log shows it after
    // conforming: x goes from 63 to 0 and the width from 1800 to 1920.
    EXPECT_EQ(bg->lastSafeArea(), (Rect{63, 0, 1800, 1080}));
    EXPECT_TRUE(
        log.Contains("New safe area applied to Backdrop: x=0, y=0, w=1920, h=1080 on full extents w=1920, h=1080"));
    world.Step();
    EXPECT_EQ(applied(), 1);
}

TEST_F(BannerBgTest, TheSimulatedDeviceCountsOnlyInADevelopmentBuild) {
    Make(1125, 2436, 458, {0, 0, 1125, 2436});
    // Set while the application is not yet marked as an editor, so the first Step must ignore it.
    BannerBgManager::Sim = BannerBgManager::SimDevice::iPhoneX;
    world.Step();
    EXPECT_EQ(bg->lastSafeArea(), (Rect{0, 0, 1125, 2436})) << "a device build uses the platform's area";
    world.Service<Application>().isEditor = true;
    world.Step();
    Rect r = bg->lastSafeArea();
    // Sim is static and outlives this world, so it is put back for the tests that follow.
    BannerBgManager::Sim = BannerBgManager::SimDevice::None;
    EXPECT_NEAR(r.x, 0, 0.01);
    // The simulated area runs from y = 102 to 102 + 2202 = 2304, which leaves 132 of the 2436
    // pixels free at the other end.
    EXPECT_NEAR(r.y, 102, 0.01);
    EXPECT_NEAR(r.width, 1125, 0.01);
    EXPECT_NEAR(r.height, 2202, 0.01);
}

TEST(BannerPlacement, DrawnBackdropsAreKeptWhollyOnTheScreen) {
    struct Case {
        Rect image, label;
        Rect wantImage, wantLabel;
    };
    // The label moves by the same amount as the image, so it keeps its place on it. In the smart
    // row both move right by 15, and the width is cut from 1110 to 1080. The landscape row moves
    // down by 10, taking the label from 158 to 168. In the last row the right edge is at 1200, 120
    // too far, so x goes from 1000 to 880 and the label from 1003 to 883.
    const Case cases[] = {
        // On screen already: unchanged.
        {{45, 1700, 990, 185}, {1015, 1707, 20, 20}, {45, 1700, 990, 185}, {1015, 1707, 20, 20}},
        // A smart banner's backdrop, 30 wider than the screen: drawn at its width.
        {{-15, 1735, 1110, 185}, {1057, 1742, 20, 20}, {0, 1735, 1080, 185}, {1072, 1742, 20, 20}},
        // Landscape top, 10 above the edge; and one past the right edge.
        {{45, -10, 990, 185}, {1015, 158, 20, 20}, {45, 0, 990, 185}, {1015, 168, 20, 20}},
        {{1000, 500, 200, 100}, {1003, 503, 20, 20}, {880, 500, 200, 100}, {883, 503, 20, 20}},
    };
    for (const Case& c : cases) {
        BackdropOnScreen at = KeepBackdropOnScreen(c.image, c.label, 1080, 1920);
        EXPECT_EQ(at.image, c.wantImage) << c.image.x << "," << c.image.y;
        EXPECT_EQ(at.label, c.wantLabel) << c.image.x << "," << c.image.y;
    }
}

// Pixel test: a full-width (smart) banner's backdrop shows its border at both
// edges of the screen instead of running 15 pixels past each.
TEST_F(BannerBgTest, AFullWidthBackdropShowsBothBordersOnScreen) {
    Make(1080, 1920, 480, {0, 0, 1080, 1920}, true);
    bg->BannerColor = {1, 1, 1, 1};
    bg->bannerBorderColor = {1, 0, 0, 1};
    bg->SetDefaultBannerSize();
    world.Step();
    const Framebuffer& f = world.Service<RenderSystem>().framebuffer();
    // Pixel rows count from the bottom of the screen. Row 60 is clear of the top and bottom
    // borders and of the label near the backdrop's top edge, so only the side borders and the fill
    // are read.
    const int y = 60;  // inside the backdrop at the bottom (185 tall)
    EXPECT_EQ(f.ReadPixel(0, y), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(f.ReadPixel(1079, y), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(f.ReadPixel(540, y), (Color32{255, 255, 255, 255}));
}
