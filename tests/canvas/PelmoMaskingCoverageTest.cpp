// The coverage count every 30th stamp, the completion call and the exports.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "canvas/Coverage.h"
#include "canvas/PelmoMasking.h"
#include "platform/render/RenderSystem.h"
#include "tests/canvas/CanvasScene.h"

using engine::LogLevel;

namespace {

// A 100 x 100 transparent canvas without an image; paint alpha 1 so every
// stamp makes pixels count.
PelmoMasking& Transparent100(CanvasScene& scene, PelmoMaskingProps props = {}) {
    // The size is forced because the expected totals rest on 10000 pixels; a caller's own override
    // values are replaced.
    props.overrideResolution = true;
    props.overrideWidth = 100;
    props.overrideHeight = 100;
    props.isInitialAlphaZero = true;
    // Paint with alpha 0 would leave pixels transparent and the total at 100, so such a colour is
    // swapped for alpha 1. A caller's colour with any other alpha is kept.
    if (props.paintColor.a == 0) props.paintColor = {1, 1, 1, 1};
    return scene.AddCanvas(props, nullptr);
}

// Paints exactly n pixels (row by row) without touching the countdown.
void PaintPixels(PelmoMasking& canvas, int n) {
    // The index runs along rows of 100, so n = 250 ends at (49, 2). The canvas is full at n =
    // 10000, and a larger n would step outside it.
    for (int k = 0; k < n; ++k) canvas.DrawPoint(k % 100, k / 100);
}

// Stamps that write nothing but still count down.
void CountDown(PelmoMasking& canvas, int stamps) {
    // Goes through DrawCircle because a circle takes one off checkAlphaValue wherever it lands,
    // while DrawPoint leaves that counter alone.
    for (int k = 0; k < stamps; ++k) canvas.DrawCircle(-1000, -1000);
}

// checkAlphaValue starts at 30 and drops by one per stamp. The stamp that uses it up measures the
// picture, stores TotalPainted and reloads the counter to 30.
TEST(CanvasCoverage, MeasuresOnThe30thStampOnly) {
    CanvasScene scene;
    PelmoMasking& canvas = Transparent100(scene);
    PaintPixels(canvas, 5000);
    CountDown(canvas, 29);
    EXPECT_FLOAT_EQ(canvas.TotalPainted, 0) << "untouched before the 30th";
    EXPECT_EQ(canvas.state().checkAlphaValue, 1);
    // Filling the canvas while one stamp is still due shows when the count is taken: the result is
    // -100 for the full picture, not 0 for the half that was painted during the first 29 stamps.
    PaintPixels(canvas, 10000);
    CountDown(canvas, 1);
    EXPECT_FLOAT_EQ(canvas.TotalPainted, -100);
    EXPECT_EQ(canvas.state().checkAlphaValue, 30);
    // Stamps of every kind count: 30 more circles measure again.
    canvas.ClearImageWithAlphaZero();
    EXPECT_FLOAT_EQ(canvas.TotalPainted, -100) << "clearing does not measure";
    CountDown(canvas, 30);
    EXPECT_FLOAT_EQ(canvas.TotalPainted, 100);
}

TEST(CanvasCoverage, ValueTable) {
    struct Case {
        int painted;
        float total;
    };
    // The total is transparent minus painted pixels, divided by the byte length, times 400. One
    // painted pixel gives (9999 - 1) / 40000 * 400 = 99.98.
    for (Case c : {Case{0, 100}, {5000, 0}, {10000, -100}, {9000, -80}, {2500, 50}, {1, 99.98f}}) {
        CanvasScene scene;
        PelmoMasking& canvas = Transparent100(scene);
        PaintPixels(canvas, c.painted);
        CountDown(canvas, 30);
        EXPECT_FLOAT_EQ(canvas.TotalPainted, c.total) << c.painted;
    }
}

// The driver is called when a measurement finds TotalPainted at or below Complete and completed is
// false. With Complete 0, 4999 painted pixels give 0.02 and no call, while 5000 give exactly 0 and
// a call.
TEST(CanvasCoverage, CompletionCallTable) {
    struct Case {
        const char* what;
        int painted;
        float complete;
        bool completed;
        std::vector<int> callsAfterRound;
    };
    // Three measurement rounds of 30 stamps each; the painted share only grows.
    const Case cases[] = {
        {"below half", 4999, 0, false, {0, 0, 0}},          {"half reaches 0", 5000, 0, false, {1, 2, 3}},
        {"-80 needs 90 %", 8999, -80, false, {0, 0, 0}},    {"-80 reached", 9000, -80, false, {1, 2, 3}},
        {"completed elsewhere", 10000, 0, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CanvasScene scene;
        StandInDriver& driver = scene.AddDriver();
        PelmoMasking& canvas = Transparent100(scene, {.Complete = c.complete});
        // The flag is set from outside, and the canvas only reads it. While it stays false the
        // call repeats at each measurement, hence 1, 2, 3 in the table; when true it stops the
        // calls but not the measuring.
        canvas.completed = c.completed;
        PaintPixels(canvas, c.painted);
        for (size_t round = 0; round < c.callsAfterRound.size(); ++round) {
            CountDown(canvas, 30);
            EXPECT_EQ(driver.calls, c.callsAfterRound[round]) << c.what << ", round " << round;
        }
        EXPECT_EQ(canvas.completed, c.completed) << "the canvas never changes it";
        if (c.completed) {
            EXPECT_FLOAT_EQ(canvas.TotalPainted, -100) << "still measured";
        }
    }
}

TEST(CanvasCoverage, MissingDriverIsLoggedNotFatal) {
    CanvasScene scene;
    // An unpainted canvas measures 100, so a Complete of 100 is reached by the first measurement
    // without any paint.
    PelmoMasking& canvas = Transparent100(scene, {.Complete = 100});
    CountDown(canvas, 30);
    EXPECT_EQ(CountLogged(scene.log, LogLevel::Warning, "Canvas reached its Complete threshold"), 1);
}

// A driver that reacts inside the stamp, as the decorating driver does.
class ReactingDriver : public StandInDriver {
public:
    // Picks the reaction: true sets the whole canvas up again, false only puts the clearing image
    // back. Both change the picture while the canvas is still inside its own stamp.
    bool startOver = false;
    void MaskingCompleteFun() override {
        // The base version must still run, since the test reads its call counter.
        StandInDriver::MaskingCompleteFun();
        if (startOver) watched->InitializeEverything();
        else
            watched->ClearImageWithImage();
    }
};

TEST(CanvasCoverage, DriverReactionLandsInTheMiddleOfTheStroke) {
    for (bool startOver : {false, true}) {
        CanvasScene scene;
        auto& driver = scene.world.Create("Driver").Add<ReactingDriver>();
        driver.startOver = startOver;
        PelmoMasking& canvas = scene.AddCanvas(
            {.isInitialAlphaZero = true, .paintColor = {0, 0, 0, 1}, .brushSize = 1, .Complete = 100},
            PatternImage(80, 60));
        // The reaction dereferences watched, so it has to be set before the 30th stamp. It cannot
        // be set earlier than this because the canvas is created after the driver.
        driver.watched = &canvas;
        canvas.SetBrushSize(1);  // a stamp on every point of a line
        // The 30th stamp of this 40-point line calls the driver; the line
        // goes on over the cleared (or newly set up) picture.
        canvas.DrawLine(20, 5, 59, 5);
        // Stamps fall on x = 20 to 59, so the 30th is at x = 49. The ten that remain are too few
        // for another measurement, which keeps the calls at one. Below, x = 40 lies before the
        // reaction and x = 55 after it.
        EXPECT_EQ(driver.calls, 1);
        if (startOver) {
            EXPECT_EQ(AlphaAt(canvas, 40, 5), 0) << "painted before the set-up";
        } else {
            EXPECT_EQ(AlphaAt(canvas, 40, 5), canvas.state().clearPixels[(5 * 80 + 40) * 4 + 3]);
        }
        EXPECT_EQ(AlphaAt(canvas, 55, 5), 1) << "painted after the reaction";
    }
}

TEST(CanvasCoverage, KeptCountMatchesAFullScanAfterEveryOperation) {
    // The count of transparent pixels is kept by every write instead of
    // scanning; after any mix of operations it must equal a scan, and every
    // measurement must give what a scan of the picture would.
    CanvasScene scene;
    StandInDriver& driver = scene.AddDriver();
    auto brushImage = PatternImage(9, 7);
    PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true,
                                            .paintColor = {0, 0, 0, 255},
                                            .brushSize = 6,
                                            .brushAlphaStrength = 3,
                                            .drawMode = DrawMode::CustomBrush,
                                            .customBrushes = {brushImage},
                                            .Complete = 0},
                                           PatternImage(80, 60));
    driver.watched = &canvas;
    // The fixed seed repeats the sequence so a failing step can be found again. This holds for one
    // toolchain only: the standard leaves the distribution's algorithm and the order of evaluating
    // call arguments open.
    std::mt19937 random(7);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const char* last = "set-up";
    int measured = 0;
    for (int step = 0; step < 1500; ++step) {
        // Read again on each step because SetCanvasImage can bring in a picture of another size,
        // and the point coordinates below must stay inside it.
        const int w = canvas.state().texWidth, h = canvas.state().texHeight;
        // The alphas take different paths through the count: 0 can make pixels transparent again,
        // 255 brings back the clearing image's alpha, and 1 and 200 are written as they are.
        const uint8_t alphas[] = {0, 1, 200, 255};
        switch (pick(0, 13)) {
            case 0:
            case 1:
            case 2:
                last = "DrawCircle";
                // Centres reach up to 10 pixels beyond the picture, so stamps cut off by an edge
                // are counted too.
                canvas.DrawCircle(pick(-10, w + 10), pick(-10, h + 10));
                // A circle has just taken one off, so finding 30 here means this stamp measured
                // and TotalPainted is fresh. After a line the value may be out of date, as more
                // stamps can follow the measuring one.
                if (canvas.state().checkAlphaValue == 30) {
                    ++measured;
                    const auto& px = canvas.state().pixels;
                    ASSERT_FLOAT_EQ(canvas.TotalPainted, CoverageValue(AlphaBalance(px.data(), px.size()), px.size()))
                        << "step " << step;
                }
                break;
            case 3:
                last = "DrawLine";
                canvas.DrawLine(pick(-5, w), pick(-5, h), pick(0, w + 5), pick(0, h + 5));
                break;
            case 4:
                last = "DrawPoint(x, y)";
                canvas.DrawPoint(pick(0, w - 1), pick(0, h - 1));
                break;
            case 5:
                last = "DrawPoint(byte)";
                // This form takes a byte offset, so the pixel index is multiplied by 4 to land on
                // a pixel's first byte.
                canvas.DrawPoint(pick(0, w * h - 1) * 4);
                break;
            case 6:
                last = "EraseWithImage";
                canvas.EraseWithImage(pick(-5, w + 5), pick(-5, h + 5));
                break;
            case 7:
                last = "SetPaintColor";
                canvas.SetPaintColor({1, 2, 3, alphas[pick(0, 3)]});
                break;
            case 8:
                last = "SetBrushSize";
                canvas.SetBrushSize(pick(1, 30));
                break;
            case 9:
                last = "brushSize written";
                // Writes the field directly instead of going through SetBrushSize; the count has
                // to stay right for stamps drawn after either kind of change.
                canvas.brushSize = pick(1, 12);
                break;
            case 10:
                last = "brush-image stroke";
                scene.MouseDown(scene.ScreenAt(canvas, float(pick(0, w - 1)), float(pick(0, h - 1))));
                scene.MouseMove(scene.ScreenAt(canvas, float(pick(0, w - 1)), float(pick(0, h - 1))));
                scene.MouseUp(scene.ScreenAt(canvas, float(pick(0, w - 1)), float(pick(0, h - 1))));
                break;
            case 11: {
                const int clear = pick(0, 2);
                last = clear == 0 ? "ClearImage" : clear == 1 ? "ClearImageWithImage" : "ClearImageWithAlphaZero";
                if (clear == 0) canvas.ClearImage();
                else if (clear == 1)
                    canvas.ClearImageWithImage();
                else
                    canvas.ClearImageWithAlphaZero();
                break;
            }
            case 12:
                // The continue belongs to the for loop, so a skipped turn also skips the scan
                // below, as nothing has changed. One step in 14 * 21 = 294 gets through, about
                // five replacements in 1500 steps.
                if (pick(0, 20) != 0) continue;
                last = "SetCanvasImage";
                canvas.SetCanvasImage(PatternImage(pick(40, 90), pick(30, 70)));
                break;
            default:
                scene.world.Step();
                last = "a frame";
                break;
        }
        const auto& px = canvas.state().pixels;
        // Stops at the first mismatch, because a wrong count carries into the steps after it and
        // only the first one names the operation at fault.
        ASSERT_EQ(canvas.state().clearAlphaPixels, int64_t(CountClearPixels(px.data(), px.size() / 4)))
            << "after " << last << " at step " << step;
    }
    // Guards against a run that passes because it hardly ever measured.
    EXPECT_GT(measured, 5);
    EXPECT_GT(driver.calls, 0) << "the sequence reaches the threshold somewhere";
}

TEST(CanvasCoverage, CanvasAsTextureCopiesThePicture) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true}, PatternImage(40, 30));
    auto copy = canvas.GetCanvasAsTexture();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width(), 40);
    EXPECT_EQ(copy->height(), 30);
    EXPECT_EQ(copy->pixels(), canvas.state().pixels);
    // Alpha is the fourth byte of a pixel, so the loop starts at 3. It is 0 throughout because the
    // canvas was set up with isInitialAlphaZero.
    for (size_t at = 3; at < copy->pixels().size(); at += 4) ASSERT_EQ(copy->pixels()[at], 0);
    EXPECT_NE(copy, canvas.state().drawingTexture) << "a new texture the caller owns";

    // The canvas is changed between the two exports, so they can differ only if the first one
    // holds its own pixels.
    canvas.ClearImage();
    canvas.DrawPoint(0, 0);
    auto painted = canvas.GetCanvasAsTexture();
    EXPECT_EQ(painted->pixels(), canvas.state().pixels);
    EXPECT_NE(painted->pixels(), copy->pixels()) << "the first copy does not follow the canvas";
}

TEST(CanvasCoverage, ScaledCanvasExportsAtTheUnscaledSize) {
    CanvasScene scene;
    // The screen size is set before the canvas is added because set-up derives the texture size
    // from it: 30 wide times a scaler of 2 gives 60.
    scene.world.screen().width = 30;
    scene.world.screen().height = 20;
    PelmoMasking& canvas = scene.AddCanvas({.paintColor = {1, 2, 3, 4}, .resolutionScaler = 2}, nullptr);
    ASSERT_EQ(canvas.state().texWidth, 60);
    canvas.DrawPoint(2, 2);  // lands on (1, 1) of the half-size copy
    canvas.DrawPoint(3, 2);  // skipped by the nearest-pixel pick
    auto copy = canvas.GetCanvasAsTexture();
    EXPECT_EQ(copy->width(), 30);
    EXPECT_EQ(copy->height(), 20);
    // Pixel (x, y) of the copy is taken from (2x, 2y) of the canvas, so (1, 1) shows the point at
    // (2, 2), and (0, 0) is still the untouched white.
    EXPECT_EQ(copy->GetPixel(1, 1), (engine::Color32{1, 2, 3, 4}));
    EXPECT_EQ(copy->GetPixel(0, 0), (engine::Color32{255, 255, 255, 255}));
}

TEST(CanvasCoverage, ScreenshotHoldsTheScreenUnderTheCanvas) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({}, SolidImage(40, 20, {200, 40, 10, 255}), {}, {1, 2, 0});
    // A frame has to be drawn first, since the screenshot is compared with the framebuffer.
    scene.world.Step();
    auto shot = canvas.GetScreenshot();
    ASSERT_TRUE(shot);
    // 8 x 4 units at 96 pixels a unit.
    EXPECT_EQ(shot->width(), 768);
    EXPECT_EQ(shot->height(), 384);
    const auto& frame = scene.world.Service<engine::RenderSystem>().framebuffer();
    // Placed at (1, 2): the canvas starts 96 + 156 pixels from the left.
    EXPECT_EQ(frame.ReadPixel(252 + 5, 1152 - 192 + 5), shot->GetPixel(5, 5));
    // The image has one solid colour, so the same value is expected near two opposite corners of
    // the 768 x 384 shot.
    EXPECT_EQ(shot->GetPixel(5, 5), (engine::Color32{200, 40, 10, 255}));
    EXPECT_EQ(shot->GetPixel(760, 380), (engine::Color32{200, 40, 10, 255}));
}

}  // namespace
