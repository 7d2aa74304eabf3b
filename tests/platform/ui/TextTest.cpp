// Text drawn with the UI font: ink where the text is, alignment, wrapping,
// bold, and rasters made only when something that shows changes.
#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// Bounds start inside out, minimum above maximum, so the first lit pixel sets all four. With no
// ink, count stays 0 and the bounds mean nothing.
struct Ink {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// Lit pixels of the frame inside a screen rectangle.
Ink InkIn(UIWorld& ui, int x0, int y0, int x1, int y1) {
    Ink ink;
    // The far edges x1 and y1 are left out, so rectangles that share an edge, such as the halves
    // split at x 540, do not count a pixel twice.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color32 p = ui.Pixel(x, y);
            // Red alone decides, so white text and text tinted pure red both count, while the
            // black background and faint edge pixels do not.
            if (p.r < 100) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

// A 600 x 200 label in the middle of the screen: x 240..840, y 860..1060.
Text& Label(UIWorld& ui, const std::string& s, TextAnchor a, float size = 60) {
    return ui.Element("Label", {.size = {600, 200}})
        .Add<Text>({.text = s, .fontSize = size, .color = Color::white(), .alignment = a});
}

}  // namespace

TEST(Text, UsesDejaVuThroughFontconfig) {
    EXPECT_EQ(UIFontFamily(false), "DejaVu Sans");
    EXPECT_EQ(UIFontFamily(true), "DejaVu Sans");
}

TEST(Text, InkLiesInsideTheRectWhereTheAlignmentPutsIt) {
    struct Case {
        TextAnchor anchor;
        bool left, right, top, bottom;
    };  // which halves hold ink
    const Case cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::MiddleCenter, true, true, true, true},
        {TextAnchor::LowerRight, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        UIWorld ui;
        Label(ui, "Hello", c.anchor);
        ui.Frame();
        // Spans the full screen width and 100 pixels above and below the label, to catch ink that
        // spills out.
        Ink all = InkIn(ui, 0, 760, 1080, 1160);
        Ink inside = InkIn(ui, 240, 860, 840, 1060);
        // Without this, a blank frame would pass the next check as 0 equal to 0.
        ASSERT_GT(inside.count, 500);
        EXPECT_EQ(all.count, inside.count);  // nothing outside the rect
        EXPECT_EQ(InkIn(ui, 240, 860, 540, 1060).count > 0, c.left);
        EXPECT_EQ(InkIn(ui, 540, 860, 840, 1060).count > 0, c.right);
        // y grows upwards, so the upper half is 960 to 1060.
        EXPECT_EQ(InkIn(ui, 240, 960, 840, 1060).count > 0, c.top);
        EXPECT_EQ(InkIn(ui, 240, 860, 840, 960).count > 0, c.bottom);
    }
}

TEST(Text, WrapsAtTheRectWidthAndBoldIsHeavier) {
    UIWorld ui;
    Text& t = Label(ui, "Hello", TextAnchor::UpperLeft);
    ui.Frame();
    // The baseline for both the wrapped and the bold text below.
    Ink one = InkIn(ui, 240, 860, 840, 1060);
    t.text = "Hello Hello Hello Hello Hello";  // too wide for one line of 600
    ui.Frame();
    Ink wrapped = InkIn(ui, 240, 860, 840, 1060);
    EXPECT_LE(wrapped.maxX, 840);
    EXPECT_EQ(wrapped.maxY, one.maxY);  // the first line stays on top
    // Text left on one line would have about the ink height of the single word.
    EXPECT_GT(wrapped.maxY - wrapped.minY, 2 * (one.maxY - one.minY));

    t.text = "Hello";
    t.bold = true;
    ui.Frame();
    EXPECT_GT(InkIn(ui, 240, 860, 840, 1060).count, one.count * 1.15);
}

TEST(Text, RasterisesOnlyWhenWhatShowsChanges) {
    UIWorld ui;
    Text& t = Label(ui, "You Have Earned 100 Coins", TextAnchor::MiddleCenter, 40);
    ui.Frame();
    // Both the pointer and the version are kept, since a redraw into the same texture would leave
    // the pointer as it was.
    Texture* raster = t.texture();
    uint64_t version = raster->version();
    ui.world.Step(5);
    t.color = Color{1, 0, 0, 1};  // a tint, not a new raster
    ui.Frame();
    EXPECT_EQ(t.texture(), raster);
    EXPECT_EQ(raster->version(), version);
    EXPECT_GT(InkIn(ui, 240, 860, 840, 1060).count, 0);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up, as each runs on what the one before left, so the loop reads the version
    // again before applying one. The screen case enlarges 1080 x 1920 by 4/3, so a font size of 30
    // then covers 40 pixels.
    const Change changes[] = {
        {"text", [&] { t.text = "You Have Earned 200 Coins"; }},
        {"size", [&] { t.fontSize = 30; }},
        {"rect",
         [&] {
             UIWorld::Rt(t.gameObject()).sizeDelta = {500, 200};
         }},
        {"screen", [&] { ui.SetScreen(1440, 2560); }},
    };
    for (const Change& c : changes) {
        uint64_t before = t.texture()->version();
        c.apply();
        ui.Frame();
        EXPECT_NE(t.texture()->version(), before) << c.what;
    }
}
