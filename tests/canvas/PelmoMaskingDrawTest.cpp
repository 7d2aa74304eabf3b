// The canvas's drawing operations on a set-up canvas: stamps against the
// clearing image, brush images, points, lines and the eraser.
#include <gtest/gtest.h>

#include "canvas/PelmoMasking.h"
#include "tests/canvas/CanvasScene.h"

using engine::LogLevel;

namespace {

// A scene with a canvas over an 80 x 60 pattern image. The member order matters: canvas is
// initialised from scene and image, so both must be declared before it. The reference is valid
// only while this object lives.
struct LayerCanvas {
    CanvasScene scene;
    engine::AssetRef<engine::Texture> image = PatternImage(80, 60);
    PelmoMasking& canvas;
    explicit LayerCanvas(PelmoMaskingProps props = {}) : canvas(scene.AddCanvas(WithLayerDefaults(props), image)) {}
    static PelmoMaskingProps WithLayerDefaults(PelmoMaskingProps p) {
        // Overrides whatever the caller passed, so tests start from a transparent picture and a
        // non-zero alpha comes from an operation.
        p.isInitialAlphaZero = true;
        return p;
    }
    // Reads the source image, not the canvas, with the row length fixed at the image's width of
    // 80.
    uint8_t ImageAlpha(int x, int y) const { return image->pixels()[(size_t(y) * 80 + x) * 4 + 3]; }
};

TEST(CanvasDraw, PaintAlpha200PaintsEverywhere255RevealsTheImage) {
    for (uint8_t a : {uint8_t(200), uint8_t(255)}) {
        LayerCanvas layer({.paintColor = {9, 9, 9, a}, .brushSize = 6});
        layer.canvas.DrawCircle(20, 30);  // straddles the image's transparent left quarter
        int transparentPainted = 0;
        for (int y = 24; y < 36; ++y)
            for (int x = 14; x < 26; ++x) {
                int dx = x - 20, dy = y - 30;
                // Keeps to the disc of radius 6, rim included: (14, 30) gives 36 and is checked,
                // (15, 26) gives 25 + 16 = 41 and is skipped.
                if (dx * dx + dy * dy > 36) continue;
                // Alpha 200 is written as it is, while 255 stands for the clearing image's own
                // alpha, which is 0 in its transparent part.
                uint8_t expected = a == 200 ? 200 : layer.ImageAlpha(x, y);
                EXPECT_EQ(AlphaAt(layer.canvas, x, y), expected) << int(a) << " at " << x << "," << y;
                transparentPainted += layer.ImageAlpha(x, y) == 0 && AlphaAt(layer.canvas, x, y) != 0;
            }
        EXPECT_EQ(transparentPainted > 0, a == 200) << "the case outline holds only with 255";
        // Colour bytes stay the image's.
        EXPECT_EQ(layer.canvas.state().pixels[(30 * 80 + 20) * 4], layer.image->pixels()[(30 * 80 + 20) * 4]);
    }
}

TEST(CanvasDraw, StampsNeedNoUploadButMarkNothing) {
    LayerCanvas layer({.paintColor = {0, 0, 0, 255}});
    auto shown = layer.canvas.state().drawingTexture->version();
    layer.canvas.DrawCircle(40, 30);
    EXPECT_EQ(layer.canvas.state().drawingTexture->version(), shown) << "stamps only change the buffer";
}

TEST(CanvasDraw, EraserRestoresTheClearingImageWithoutCounting) {
    LayerCanvas layer({.brushSize = 4});
    layer.canvas.EraseWithImage(40, 30);
    const auto& s = layer.canvas.state();
    for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(s.pixels[(30 * 80 + 40) * 4 + ch], s.clearPixels[(30 * 80 + 40) * 4 + ch]);
    // This point is 5 pixels from the centre and the brush size is 4, so it keeps the alpha 0 of
    // the set-up.
    EXPECT_EQ(AlphaAt(layer.canvas, 45, 30), 0);
    EXPECT_EQ(s.checkAlphaValue, 30);
}

TEST(CanvasDraw, PlainCanvasPaints255AndErasesToTheClearColour) {
    CanvasScene scene;
    PelmoMasking& canvas = scene.AddCanvas({.paintColor = {0, 0, 0, 255},
                                            .brushSize = 3,
                                            .overrideResolution = true,
                                            .overrideWidth = 20,
                                            .overrideHeight = 20},
                                           nullptr);
    // The clear colour has alpha 255 as well, so the picture is made transparent first; otherwise
    // the 255 below could not be told from an untouched pixel. The same holds for the eraser check
    // further down.
    canvas.ClearImageWithAlphaZero();
    canvas.DrawCircle(10, 10);
    EXPECT_EQ(AlphaAt(canvas, 10, 10), 255);
    canvas.ClearImageWithAlphaZero();
    canvas.EraseWithImage(5, 5);
    for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(canvas.state().pixels[(5 * 20 + 5) * 4 + ch], 255);
}

TEST(CanvasDraw, DrawPointWritesAllFourChannelsInsideOnly) {
    LayerCanvas layer({.paintColor = {10, 20, 30, 40}});
    layer.canvas.DrawPoint(3, 2);
    // The byte form of pixel (5, 4): (5 + 320) * 4 = 1300.
    layer.canvas.DrawPoint((5 + 4 * 80) * 4);
    const auto& p = layer.canvas.state().pixels;
    for (size_t at : {size_t(2 * 80 + 3) * 4, size_t(4 * 80 + 5) * 4})
        EXPECT_EQ((std::vector<uint8_t>(p.begin() + at, p.begin() + at + 4)), (std::vector<uint8_t>{10, 20, 30, 40}));
    EXPECT_EQ(layer.canvas.state().checkAlphaValue, 30) << "points are not counted";

    // Outside the picture: an error line, nothing written.
    const std::vector<uint8_t> before = p;
    struct Case {
        int x, y;
    };
    for (Case c : {Case{80, 0}, {0, 60}, {-1, 5}, {5, -1}}) layer.canvas.DrawPoint(c.x, c.y);
    // The offsets lie around the limits of the 19200 bytes: -4 is before the start, 19200 is just
    // past the end, and 19197 is inside but its four bytes would run over. With the four points
    // above that makes seven error lines.
    for (int pixel : {-4, 80 * 60 * 4 - 3, 80 * 60 * 4}) layer.canvas.DrawPoint(pixel);
    EXPECT_EQ(p, before);
    EXPECT_EQ(CountLogged(layer.scene.log, LogLevel::Error, "DrawPoint"), 7);
}

TEST(CanvasDraw, DrawLineCadenceOnTheCanvas) {
    struct Case {
        int size;
        bool setSize;
        int x0, y0, x1, y1;
        int stamps;
    };
    // With the template's size the cadence stays 6; SetBrushSize(1) makes it 0.
    const Case cases[] = {{1, false, 5, 5, 5, 5, 0},
                          {1, true, 5, 5, 5, 5, 1},
                          {1, true, 10, 10, 17, 13, 11},
                          {1, false, 10, 10, 40, 10, 4},
                          {1, false, 0, 0, 10, 3, 2}};
    for (const Case& c : cases) {
        LayerCanvas layer({.paintColor = {0, 0, 0, 1}, .brushSize = c.size});
        if (c.setSize) layer.canvas.SetBrushSize(c.size);
        layer.canvas.DrawLine(c.x0, c.y0, c.x1, c.y1);
        // The counter drops by one per stamp from 30, so the difference is the number of stamps.
        // This works only for lines with fewer than 30, because the 30th reloads it. The line to
        // (17, 13) has 7 + 3 + 1 = 11 points and stamps them all at cadence 0.
        EXPECT_EQ(30 - layer.canvas.state().checkAlphaValue, c.stamps)
            << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    }
    // The float form truncates toward zero.
    LayerCanvas layer({.paintColor = {0, 0, 0, 1}, .brushSize = 1});
    // The ends become (0, 0) and (10, 3), the same line as the table's last row; rounding would
    // give other ends.
    layer.canvas.DrawLine(engine::Vector2{0.9f, 0.9f}, engine::Vector2{10.99f, 3.5f});
    EXPECT_EQ(AlphaMap(layer.canvas), ExpectedPlusStamps(80, 60, {{5, 1}, {10, 3}}, 1));
}

TEST(CanvasDraw, SetUpLoadsTheBrushImageInCustomBrushMode) {
    auto brush = SolidImage(9, 6, {0, 0, 0, 255});
    LayerCanvas layer({.drawMode = DrawMode::CustomBrush, .customBrushes = {brush}});
    const auto& b = layer.canvas.state().customBrush;
    ASSERT_TRUE(b.loaded());
    EXPECT_EQ(b.customBrushBytes, brush->pixels());
    EXPECT_EQ(b.customBrushWidth, 9);
    EXPECT_EQ(b.customBrushHeight, 6);
    // Integer division: 9 / 2 gives 4. The two differences below are canvas minus brush size, 80 -
    // 9 and 60 - 6.
    EXPECT_EQ(b.customBrushWidthHalf, 4);
    EXPECT_EQ(b.texWidthMinusCustomBrushWidth, 71);
    EXPECT_EQ(b.texHeightMinusCustomBrushHeight, 54);
}

TEST(CanvasDraw, BadBrushSelectionIsReportedAndPaintsNothing) {
    struct Case {
        int selected;
        std::vector<engine::AssetRef<engine::Texture>> brushes;
    };
    // The four ways a selection can fail: an empty list, an index past the end, a negative index,
    // and a valid index that holds a null texture.
    const Case cases[] = {
        {0, {}}, {2, {SolidImage(4, 4, {0, 0, 0, 255})}}, {-1, {SolidImage(4, 4, {0, 0, 0, 255})}}, {0, {nullptr}}};
    for (const Case& c : cases) {
        LayerCanvas layer({.drawMode = DrawMode::CustomBrush, .customBrushes = c.brushes, .selectedBrush = c.selected});
        EXPECT_EQ(
            CountLogged(layer.scene.log, LogLevel::Error, "ReadCurrentCustomBrush: no brush image at selectedBrush"), 1)
            << c.selected;
        EXPECT_FALSE(layer.canvas.state().customBrush.loaded());
    }
}

TEST(CanvasDraw, BrushLargerThanTheCanvasIsWarnedAbout) {
    // Only the width is too large, 100 against 80, while the height of 10 fits; one side is enough
    // for the warning, and the brush is loaded all the same.
    LayerCanvas layer({.drawMode = DrawMode::CustomBrush, .customBrushes = {SolidImage(100, 10, {0, 0, 0, 255})}});
    EXPECT_EQ(CountLogged(layer.scene.log, LogLevel::Warning, "Brush image 100x10 is larger than the canvas"), 1);
    EXPECT_TRUE(layer.canvas.state().customBrush.loaded());
}

TEST(CanvasDraw, LockAreaAllocatesAZeroMaskAndLeavesCirclesAlone) {
    LayerCanvas layer({.paintColor = {0, 0, 0, 255}, .useLockArea = true});
    EXPECT_EQ(layer.canvas.state().lockMaskPixels, std::vector<uint8_t>(80 * 60 * 4, 0));
    layer.canvas.DrawCircle(40, 30);
    // With paint alpha 255 a circle shows the image's alpha here, the same result as without a
    // lock area, even though the mask is zero.
    EXPECT_EQ(AlphaAt(layer.canvas, 40, 30), layer.ImageAlpha(40, 30));
}

}  // namespace
