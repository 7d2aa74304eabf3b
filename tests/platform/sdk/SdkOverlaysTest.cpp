/*
 * Checks how overlays take the screen, the pointer and the focus from the game and give them back.
 * The fixture builds a 100 by 200 world with a probe component that plays the game's part, while
 * each test opens sheets that record what reaches them. Input is pushed as the platform would push
 * it and handled by stepping the world, so a test compares what the sheet got with what the probe
 * saw. Opening acts at once; the effects of closing a sheet are checked after a step.
 */
#include "platform/sdk/overlay/SdkOverlays.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/overlay/OverlayPainter.h"
#include "platform/sdk/overlay/SdkOverlay.h"

using namespace engine;

namespace {

// An overlay that records its clicks, ticks and closings, and paints one box whose colour a test
// can change while it is open.
struct Sheet : SdkOverlay {
    Color color{1, 0, 0, 1};
    Rect box{0, 0, 40, 40};  // overlay pixels
    std::vector<Vector2> clicks;
    double ticked = 0;
    int closedCalls = 0;
    void Tick(double s) override { ticked += s; }
    void Click(Vector2 at) override { clicks.push_back(at); }
    void Draw(OverlayPainter& p) override { p.Fill(box, color); }
    void OnClosed() override { ++closedCalls; }
};

// Stands for the game: it notes each focus change and counts the presses visible to an ordinary
// component's update.
struct GameProbe : Component {
    std::vector<bool> focus;
    int presses = 0;
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
    void Update() override {
        if (world().Service<Input>().GetMouseButtonDown(0)) ++presses;
    }
};

class SdkOverlaysTest : public ::testing::Test {
protected:
    SdkOverlaysTest() {
        world.screen().width = 100;
        world.screen().height = 200;
        probe = &world.Create("Probe").AddComponent<GameProbe>();
        world.Step();
    }
    // Press and release go in separate frames, so each is seen as a change of its own.
    void Click(Vector2 screen) {
        input().PushMouseButton(0, true, screen);
        world.Step();
        input().PushMouseButton(0, false, screen);
        world.Step();
    }
    Input& input() { return world.Service<Input>(); }
    SdkOverlays& overlays() { return world.Service<SdkOverlays>(); }

    World world;
    GameProbe* probe = nullptr;
};

}  // namespace

TEST_F(SdkOverlaysTest, FocusLeavesWithTheFirstOverlayAndReturnsWithTheLast) {
    auto a = std::make_shared<Sheet>(), b = std::make_shared<Sheet>();
    overlays().Open(a);
    overlays().Open(b);
    // No step has run since the opens, so focus is lost inside `Open`. Two overlays give a single
    // loss, not one each.
    EXPECT_EQ(probe->focus, std::vector<bool>{false});
    EXPECT_FALSE(world.Service<Application>().isFocused());

    b->Close();
    world.Step();
    EXPECT_EQ(b->closedCalls, 1);
    EXPECT_EQ(probe->focus, std::vector<bool>{false}) << "one overlay still covers the game";

    // The window's own focus changes while covered reach nobody.
    world.Service<Application>().SetFocus(false);
    world.Service<Application>().SetFocus(true);
    EXPECT_EQ(probe->focus, std::vector<bool>{false});

    a->Close();
    world.Step();
    EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(world.Service<Application>().isFocused());
    EXPECT_EQ(a->closedCalls, 1);
}

TEST_F(SdkOverlaysTest, TheTopOverlayTakesClicksInTopLeftPixelsAndTheGameNone) {
    auto under = std::make_shared<Sheet>(), sheet = std::make_shared<Sheet>();
    overlays().Open(under);
    overlays().Open(sheet);
    // The y axis is flipped for the overlay: 200 - 150 = 50, while x stays 10.
    Click({10, 150});  // screen origin bottom-left
    ASSERT_EQ(sheet->clicks.size(), 1u);
    EXPECT_EQ(sheet->clicks[0].x, 10);
    EXPECT_EQ(sheet->clicks[0].y, 50);
    EXPECT_TRUE(under->clicks.empty());
    EXPECT_EQ(probe->presses, 0);

    // A finger works as well; a cancelled one is no click.
    input().PushTouch(3, TouchPhase::Began, {20, 20});
    world.Step();
    input().PushTouch(3, TouchPhase::Ended, {20, 20});
    world.Step();
    input().PushTouch(4, TouchPhase::Began, {20, 20});
    world.Step();
    input().PushTouch(4, TouchPhase::Canceled, {20, 20});
    world.Step();
    // One click from the mouse and one from the finger that ended; the cancelled finger adds none.
    EXPECT_EQ(sheet->clicks.size(), 2u);
    EXPECT_EQ(input().touchCount(), 0);

    overlays().CloseAll();
    Click({10, 150});
    EXPECT_EQ(probe->presses, 1) << "the pointer is the game's again";
    EXPECT_EQ(sheet->clicks.size(), 2u);
}

TEST_F(SdkOverlaysTest, AHeldPressIsLetGoWithoutAClickWhenAnOverlayOpens) {
    input().PushMouseButton(0, true, {10, 10});
    world.Step();
    ASSERT_TRUE(input().GetMouseButton(0));
    auto sheet = std::make_shared<Sheet>();
    overlays().Open(sheet);
    // Checked before any step: opening releases the button for the game at once, so nothing in the
    // game stays held under the overlay.
    EXPECT_FALSE(input().GetMouseButton(0));
    input().PushMouseButton(0, false, {10, 10});
    world.Step();
    // The real release comes later and must not reach the game as a second one.
    EXPECT_FALSE(input().GetMouseButtonUp(0));
    EXPECT_TRUE(sheet->clicks.empty()) << "the press began before the overlay";
}

TEST_F(SdkOverlaysTest, OverlaysTickInRealTimeWhileTheGameIsPaused) {
    auto sheet = std::make_shared<Sheet>();
    overlays().Open(sheet);
    world.time().timeScale = 0;
    world.Step(30);
    // 30 frames of 1/60 s make 0.5 s, although the game's own clock stands still.
    EXPECT_NEAR(sheet->ticked, 0.5, 1e-4);
}

TEST_F(SdkOverlaysTest, DrawnOverTheFrameAndGoneWhenClosed) {
    auto& render = world.Service<RenderSystem>();
    world.Step();
    // This pixel stands for the bare background. The checks below compare other places with it, so
    // they rely on the background being the same there.
    Color32 before = render.framebuffer().ReadPixel(5, 195);
    auto sheet = std::make_shared<Sheet>();
    overlays().Open(sheet);
    world.Step();
    // Overlay (5, 5) is screen (5, 194) with the origin at the bottom.
    EXPECT_EQ(render.framebuffer().ReadPixel(5, 194).r, 255);
    // x = 50 lies outside the 40 pixel wide box.
    EXPECT_EQ(render.framebuffer().ReadPixel(50, 100).r, before.r) << "only the overlay's box is drawn";
    sheet->color = {0, 0, 1, 1};
    world.Step();
    EXPECT_EQ(render.framebuffer().ReadPixel(5, 194).b, 255) << "a changed overlay is drawn again";
    sheet->Close();
    world.Step();
    world.Step();
    EXPECT_EQ(render.framebuffer().ReadPixel(5, 194).b, before.b);
}
