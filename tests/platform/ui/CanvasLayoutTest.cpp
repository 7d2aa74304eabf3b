// Canvas scaling, anchoring on screens of other sizes, rect placement and
// layout groups.
#include <gtest/gtest.h>

#include "platform/tween/Tween.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReachScreenEdges.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;
using namespace engine::test;

// Checks where canvas elements end up by building a small UI in a fresh world, reading back rects,
// corners or pixels, and comparing them with numbers worked out by hand. Element props are in
// canvas units, while world positions and pixels are in screen pixels with y up; the canvas scale
// factor converts between the two. Screen changes and new children of a layout group are read only
// after a step, since the canvas lays out again as frames run. Tests that name no screen size
// expect its centre at (540, 960).
TEST(CanvasScale, FollowsTheReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // The expected scales fit a 1080 x 1920 reference. Match 0 takes the width ratio and match 1
    // the height ratio, so 1080 x 2400 gives 1 or 2400 / 1920 = 1.25. Match 0.5 gives the
    // geometric mean: 2160 x 1920 has ratios 2 and 1, hence sqrt(2), where a plain average would
    // give 1.5.
    const Case cases[] = {
        {1080, 1920, 0, 1},     {1440, 2560, 0, 4.0f / 3},           {1080, 2400, 0, 1},
        {1080, 2400, 1, 1.25f}, {2160, 1920, 0.5f, std::sqrt(2.0f)}, {540, 960, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        UIWorld ui(c.w, c.h, {.matchWidthOrHeight = c.match});
        EXPECT_NEAR(ui.canvas->currentScaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
        ui.world.Step();
        // The root rect is in canvas units, so size times scale must give the screen back: 1080 x
        // 2400 at scale 1.25 is a rect of 864 x 1920.
        Vector2 size = UIWorld::Rt(*ui.canvasObject).size();
        EXPECT_NEAR(size.x * c.scale, c.w, 0.01f);
        EXPECT_NEAR(size.y * c.scale, c.h, 0.01f);
    }
}

// Pixel test: a corner badge, a centred panel and a bottom bar land where the
// anchors say on three screens.
TEST(CanvasAnchoring, ElementsKeepTheirPlaceOnOtherScreens) {
    struct Screen {
        int w, h;
    };
    for (Screen s : {Screen{1080, 1920}, Screen{1440, 2560}, Screen{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        UIWorld ui(s.w, s.h);
        // With the pivot in its own top-right corner, the badge covers 20 to 120 units from the
        // right edge and 40 to 140 from the top, so the probe at (70, 90) is its middle.
        ui.AddImage(
            "Badge",
            {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-20, -40}, .size = {100, 100}},
            Color{1, 0, 0, 1});
        ui.AddImage("Panel", {.size = {300, 200}}, Color{0, 1, 0, 1});
        // The anchors span the full width, so a size of 0 in x means exactly as wide as the
        // canvas; the pivot at y 0 makes the 50 units grow upwards from the bottom edge.
        ui.AddImage("Bar", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 50}},
                    Color{0, 0, 1, 1});
        ui.Frame();
        // Every probe offset below is multiplied by k, so the same canvas-unit distances hold on
        // each screen.
        const float k = ui.canvas->currentScaleFactor();
        const float W = float(s.w), H = float(s.h);
        auto at = [&](float x, float y) { return ui.Pixel(int(x), int(y)); };

        // Badge: 20 from the right edge, 40 from the top, 100 square (canvas units).
        EXPECT_TRUE(IsColor(at(W - 70 * k, H - 90 * k), {255, 0, 0, 255}));
        EXPECT_TRUE(IsColor(at(W - 10 * k, H - 90 * k), kBlack));   // right margin
        EXPECT_TRUE(IsColor(at(W - 70 * k, H - 20 * k), kBlack));   // top margin
        EXPECT_TRUE(IsColor(at(W - 130 * k, H - 90 * k), kBlack));  // left of it
        // Panel centred.
        EXPECT_TRUE(IsColor(at(W / 2 + 140 * k, H / 2 + 90 * k), {0, 255, 0, 255}));
        // The panel reaches 150 units to either side of the centre: 140 is still inside, 160 is
        // past its edge.
        EXPECT_TRUE(IsColor(at(W / 2 + 160 * k, H / 2), kBlack));
        // Bar across the whole bottom, 50 units tall.
        EXPECT_TRUE(IsColor(at(1, 25 * k), {0, 0, 255, 255}));
        EXPECT_TRUE(IsColor(at(W - 2, 25 * k), {0, 0, 255, 255}));
        EXPECT_TRUE(IsColor(at(W / 2, 60 * k), kBlack));
    }
}

TEST(CanvasAnchoring, ScreenChangeTakesEffectNextFrame) {
    UIWorld ui(1080, 1920);
    // Anchored to the bottom-right corner without an offset, so its world x equals the screen
    // width.
    GameObject& badge = ui.Element("Badge", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .size = {100, 100}});
    ui.world.Step();
    EXPECT_NEAR(badge.transform().position().x, 1080, 0.01f);
    ui.SetScreen(1440, 2560);
    ui.world.Step();
    EXPECT_NEAR(badge.transform().position().x, 1440, 0.01f);
}

TEST(RectTransform, LocalPositionIsDerivedFromAnchors) {
    UIWorld ui;
    GameObject& parent = ui.Element("Parent", {.size = {400, 400}});
    // Anchored at the parent's top-left corner.
    GameObject& child = ui.Element("Child", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .size = {50, 50}}, &parent);
    RectTransform& rt = UIWorld::Rt(child);
    EXPECT_EQ(child.transform().localPosition(), Vector3(-200, 200, 0));

    child.transform().SetLocalPosition({0, 0, 0});
    // Local position counts from the parent's centre and anchoredPosition from the anchor, which
    // lies at (-200, 200). Moving to local (0, 0) is therefore (200, -200) away from the anchor.
    EXPECT_EQ(rt.anchoredPosition, Vector2(200, -200));
    EXPECT_NEAR(child.transform().position().x, 540, 1e-3);  // the parent's centre on screen

    // A stretched child spans the parent minus its offsets.
    GameObject& fill = ui.Element("Fill", {}, &parent);
    RectTransform& frt = UIWorld::Rt(fill);
    frt.Stretch();
    frt.SetOffsetMin({10, 20});
    frt.SetOffsetMax({-30, -40});
    // 400 - 10 - 30 = 360 wide and 400 - 20 - 40 = 340 high.
    EXPECT_EQ(frt.size(), Vector2(360, 340));
    auto corners = frt.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 540 - 200 + 10, 1e-3);
    EXPECT_NEAR(corners[0].y, 960 - 200 + 20, 1e-3);
}

TEST(RectTransform, TweensOfLocalPositionMoveTheElement) {
    UIWorld ui;
    GameObject& card = ui.Element("Card", {.position = {1500, -127}, .size = {300, 300}});
    // The tween writes the local position, yet the result must show up in anchoredPosition.
    // Stepping 0.5 s outlasts its 0.2 s, so the end value is reached.
    Tween::LocalMoveX(card.transform(), 0, 0.2f);
    ui.world.StepSeconds(0.5);
    EXPECT_NEAR(UIWorld::Rt(card).anchoredPosition.x, 0, 1e-3);
    EXPECT_NEAR(UIWorld::Rt(card).anchoredPosition.y, -127, 1e-3);
}

TEST(RectTransform, CopiesStayRectTransforms) {
    UIWorld ui;
    GameObject& item = ui.Element("Item", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .position = {5, 6}});
    GameObject& copy = ui.world.Instantiate(item, &ui.canvasObject->transform());
    auto* rt = dynamic_cast<RectTransform*>(&copy.transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchorMin, Vector2(0, 1));
    EXPECT_EQ(rt->anchoredPosition, Vector2(5, 6));
}

namespace {
// Screen position of the top-left corner of an element.
Vector2 TopLeft(GameObject& o) { return UIWorld::Rt(o).GetWorldCorners()[1]; }
}  // namespace

TEST(LayoutGroup, ColumnRowAndGrid) {
    struct Case {
        // Padding is given as left, right, top, bottom: {10, 0, 20, 0} puts the first item at (10,
        // 20).
        LayoutGroupProps props;
        std::vector<Vector2> topLefts;  // offsets from the group's top-left corner, y down
    };
    // Items keep their default 100 x 100 unless the grid sizes them. The column steps by 100 + 5,
    // the grid by 80 + 10 across and 60 + 10 down, with the third item wrapping after two columns.
    // UpperCenter leaves (500 - 100) / 2 = 200 on the left.
    const Case cases[] = {
        {{.kind = LayoutKind::Vertical, .padding = {10, 0, 20, 0}, .spacing = {0, 5}},
         {{10, 20}, {10, 125}, {10, 230}}},
        {{.kind = LayoutKind::Horizontal, .padding = {10, 0, 20, 0}, .spacing = {5, 0}},
         {{10, 20}, {115, 20}, {220, 20}}},
        {{.kind = LayoutKind::Grid, .spacing = {10, 10}, .cellSize = {80, 60}, .constraintCount = 2},
         {{0, 0}, {90, 0}, {0, 70}}},
        {{.kind = LayoutKind::Vertical, .childAlignment = TextAnchor::UpperCenter}, {{200, 0}, {200, 100}, {200, 200}}},
    };
    for (const Case& c : cases) {
        UIWorld ui;
        GameObject& group = ui.Element("Group", {.size = {500, 500}});
        std::vector<GameObject*> items;
        for (int i = 0; i < 3; ++i) items.push_back(&ui.Element("Item" + std::to_string(i), {}, &group));
        ui.Element("Hidden", {}, &group).SetActive(false);  // inactive children take no place
        group.Add<LayoutGroup>(c.props).Rebuild();
        Vector2 origin = TopLeft(group);
        for (size_t i = 0; i < items.size(); ++i) {
            Vector2 p = TopLeft(*items[i]);
            EXPECT_NEAR(p.x - origin.x, c.topLefts[i].x, 1e-3) << "kind " << int(c.props.kind) << " item " << i;
            // World y points up while the expected offsets count down, hence the swapped
            // subtraction.
            EXPECT_NEAR(origin.y - p.y, c.topLefts[i].y, 1e-3) << "kind " << int(c.props.kind) << " item " << i;
        }
    }
}

TEST(LayoutGroup, FitsContentAndFollowsNewChildren) {
    UIWorld ui;
    GameObject& list = ui.Element("List", {.pivot = {0.5f, 1}, .size = {300, 10}});
    list.Add<LayoutGroup>({.padding = {0, 0, 10, 10}, .spacing = {0, 20}, .fitContent = true});
    for (int i = 0; i < 4; ++i) ui.Element("Row" + std::to_string(i), {.size = {300, 50}}, &list);
    ui.world.Step();  // the canvas rebuilds its groups every frame
    // Top padding, four rows, the three gaps between them and bottom padding make 280, replacing
    // the initial height of 10; a fifth row brings it to 350.
    EXPECT_NEAR(UIWorld::Rt(list).size().y, 10 + 4 * 50 + 3 * 20 + 10, 1e-3);
    ui.Element("Row4", {.size = {300, 50}}, &list);
    ui.world.Step();
    EXPECT_NEAR(UIWorld::Rt(list).size().y, 10 + 5 * 50 + 4 * 20 + 10, 1e-3);
}

// Expand keeps the whole reference area on screen, Shrink covers the screen
// with it; with fitSafeArea both measure the safe area, and the canvas lies
// in it.
TEST(CanvasScale, ExpandAndShrinkMeasureTheScreenOrItsSafeArea) {
    struct Case {
        int w, h;
        ScreenMatchMode mode;
        bool fitSafeArea;
        Rect safe;  // empty: the whole screen
        float scale;
        Rect area;
    };
    const Case cases[] = {
        {1170, 2532, ScreenMatchMode::Expand, false, {}, 1170.0f / 1080, {0, 0, 1170, 2532}},
        {768, 1024, ScreenMatchMode::Expand, false, {}, 1024.0f / 1920, {0, 0, 768, 1024}},
        {1170, 2532, ScreenMatchMode::Shrink, false, {}, 2532.0f / 1920, {0, 0, 1170, 2532}},
        {768, 1024, ScreenMatchMode::Shrink, false, {}, 768.0f / 1080, {0, 0, 768, 1024}},
        {1080, 2400, ScreenMatchMode::Expand, true, {0, 60, 1080, 2200}, 1, {0, 60, 1080, 2200}},
        {1080, 1920, ScreenMatchMode::Expand, true, {0, 0, 1080, 1620}, 1620.0f / 1920, {0, 0, 1080, 1620}},
        // A safe area off the screen is a front end's mistake: the whole screen.
        {1080, 1920, ScreenMatchMode::Expand, true, {0, 0, 2000, 1920}, 1, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " mode " +
                     std::to_string(static_cast<int>(c.mode)) + (c.fitSafeArea ? " safe" : ""));
        UIWorld ui(c.w, c.h, {.screenMatchMode = c.mode, .fitSafeArea = c.fitSafeArea});
        if (c.safe.width > 0) ui.world.screen().safeArea = c.safe;
        EXPECT_NEAR(ui.canvas->currentScaleFactor(), c.scale, 1e-4);
        ui.world.Step();
        auto corners = UIWorld::Rt(*ui.canvasObject).GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.area.x, 0.05f);
        EXPECT_NEAR(corners[0].y, c.area.y, 0.05f);
        EXPECT_NEAR(corners[2].x, c.area.x + c.area.width, 0.05f);
        EXPECT_NEAR(corners[2].y, c.area.y + c.area.height, 0.05f);
    }
}

// Pixel test on a screen with a notch at the top and a bar at the bottom: the
// back button sits under the notch, a bottom bar rests on the safe area's
// edge but its backing runs to the screen's bottom and sides, and a dimmer
// covers the whole screen; turning the phone's safe area back to the whole
// screen takes the extensions back.
TEST(CanvasAnchoring, TheLayoutStaysInTheSafeAreaWhileBackingsReachTheEdges) {
    UIWorld ui(1080, 2400, {.screenMatchMode = ScreenMatchMode::Expand, .fitSafeArea = true});
    ui.world.screen().safeArea = {0, 100, 1080, 2200};  // 100 px at the bottom and at the top
    ui.AddImage("Back", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {100, 100}},
                Color{1, 0, 0, 1});
    Image& bar = ui.AddImage("Bar", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 50}},
                             Color{0, 0, 1, 1});
    bar.gameObject().Add<ReachScreenEdges>({.top = false});
    Image& dim = ui.AddImage("Dim", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}}, Color{0, 1, 0, 0.5f});
    dim.gameObject().Add<ReachScreenEdges>({});
    ui.Frame();

    EXPECT_TRUE(IsColor(ui.Pixel(50, 2300 - 50), {128, 128, 0, 255}, 3));  // under the notch, dimmed
    EXPECT_TRUE(IsColor(ui.Pixel(50, 2350), {0, 128, 0, 255}, 3));         // the notch: only the dimmer
    EXPECT_TRUE(IsColor(ui.Pixel(1, 1), {0, 128, 128, 255}, 3));           // the bar reaches the bottom corner
    EXPECT_TRUE(IsColor(ui.Pixel(1078, 140), {0, 128, 128, 255}, 3));      // ... and its top stays at 100 + 50
    EXPECT_TRUE(IsColor(ui.Pixel(540, 160), {0, 128, 0, 255}, 3));
    auto barCorners = UIWorld::Rt(bar.gameObject()).GetWorldCorners();
    EXPECT_NEAR(barCorners[1].y, 150, 0.05f);

    ui.world.screen().safeArea = {0, 0, 1080, 2400};
    ui.Frame();
    barCorners = UIWorld::Rt(bar.gameObject()).GetWorldCorners();
    EXPECT_NEAR(barCorners[0].y, 0, 0.05f);
    EXPECT_NEAR(barCorners[1].y, 50, 0.05f);
    auto dimCorners = UIWorld::Rt(dim.gameObject()).GetWorldCorners();
    EXPECT_NEAR(dimCorners[0].y, 0, 0.05f);
    EXPECT_NEAR(dimCorners[2].y, 2400, 0.05f);
}
