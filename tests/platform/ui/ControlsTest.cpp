// Slider and scroll view driven by the pointer.
#include <gtest/gtest.h>

#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// A 400-wide slider in the middle of the screen (x 340..740) with a fill and
// a handle in their own areas, as scenes lay them out.
struct SliderRig {
    Slider* slider;
    GameObject* handle;
    explicit SliderRig(UIWorld& ui, SliderProps props) {
        GameObject& root = ui.Element("SizeSlider", {.size = {400, 40}});
        UIWorld::Rt(ui.AddImage("Background", {}, Color{0.3f, 0.3f, 0.3f, 1}, &root).gameObject()).Stretch();
        GameObject& fillArea = ui.Element("Fill Area", {}, &root);
        UIWorld::Rt(fillArea).Stretch();
        GameObject& fill = ui.Element("Fill", {.size = {0, 0}}, &fillArea);
        fill.Add<Image>({.color = Color{0, 1, 0, 1}});
        GameObject& handleArea = ui.Element("Handle Slide Area", {}, &root);
        UIWorld::Rt(handleArea).Stretch();
        handle = &ui.Element("Handle", {.size = {40, 60}}, &handleArea);
        handle->Add<Image>({});
        props.fillRect = Ref<RectTransform>(&UIWorld::Rt(fill));
        props.handleRect = Ref<RectTransform>(&UIWorld::Rt(*handle));
        slider = &root.Add<Slider>(props);
    }
};

}  // namespace

TEST(Slider, PressAndDragSetTheValue) {
    UIWorld ui;
    SliderRig rig(ui, {.minValue = 0, .maxValue = 10, .wholeNumbers = true});
    std::vector<float> heard;
    rig.slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    ui.MouseDown({340 + 0.3f * 400, 960});  // press on the track: jumps there
    EXPECT_EQ(rig.slider->value, 3);
    ui.MouseMove({340 + 0.78f * 400, 970});
    EXPECT_EQ(rig.slider->value, 8);
    ui.MouseMove({2000, 970});  // past the end
    EXPECT_EQ(rig.slider->value, 10);
    ui.MouseUp({2000, 970});
    EXPECT_EQ(heard, (std::vector<float>{3, 8, 10}));
    EXPECT_EQ(ui.events().currentSelectedGameObject(), &rig.slider->gameObject());

    // Fill and handle follow the value at the next draw, also after a direct write.
    rig.slider->value = 4;
    ui.Frame();
    EXPECT_NEAR(rig.slider->fillRect->anchorMax.x, 0.4f, 1e-5);
    EXPECT_NEAR(rig.handle->transform().position().x, 340 + 160, 1e-3);
    EXPECT_TRUE(IsColor(ui.Pixel(340 + 50, 960), {0, 255, 0, 255}));
    EXPECT_FALSE(IsColor(ui.Pixel(340 + 250, 960), {0, 255, 0, 255}));
}

TEST(Slider, GrabbingTheHandleKeepsItsOffsetAndDisabledIgnoresThePointer) {
    UIWorld ui;
    SliderRig rig(ui, {.minValue = 0.5f, .maxValue = 2, .value = 1.25f});  // handle at x 540
    ui.MouseDown({550, 960});                                              // 10 right of the handle's centre
    EXPECT_FLOAT_EQ(rig.slider->value, 1.25f);
    ui.MouseMove({650, 960});
    EXPECT_NEAR(rig.slider->value, 1.25f + 1.5f * 100 / 400, 1e-4);
    ui.MouseUp({650, 960});

    rig.slider->interactable = false;
    float before = rig.slider->value;
    ui.MouseDown({360, 960});
    ui.MouseMove({700, 960});
    ui.MouseUp({700, 960});
    EXPECT_EQ(rig.slider->value, before);
}

namespace {

// A 400 x 400 viewport in the middle (y 760..1160) holding a 400 x 1200
// column that starts at its top; one button sits in the content's first row.
struct ScrollRig {
    ScrollRect* scroll;
    RectTransform* content;
    Button* button;
    int clicks = 0;
    explicit ScrollRig(UIWorld& ui) {
        GameObject& view = ui.Element("Scroll View", {.size = {400, 400}});
        view.Add<Image>({.color = Color{0.2f, 0.2f, 0.2f, 1}});
        view.Add<RectMask2D>();
        GameObject& c = ui.Element(
            "Content", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {400, 1200}},
            &view);
        content = &UIWorld::Rt(c);
        button = &ui.AddButton(
            "Item", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {300, 100}}, &c);
        button->onClick.AddListener([this] { ++clicks; });
        scroll = &view.Add<ScrollRect>({.content = Ref<RectTransform>(content), .horizontal = false});
    }
};

}  // namespace

TEST(ScrollRect, DragMovesTheContentWithinTheViewport) {
    UIWorld ui;
    ScrollRig rig(ui);
    ui.world.Step();
    EXPECT_FLOAT_EQ(rig.scroll->verticalNormalizedPosition(), 1);

    ui.MouseDown({540, 900});
    ui.MouseMove({560, 1000});  // up 100 and sideways 20: vertical only
    ui.MouseMove({560, 1200});
    ui.MouseUp({560, 1200});
    EXPECT_NEAR(rig.content->anchoredPosition.y, 300, 1e-3);
    EXPECT_NEAR(rig.content->anchoredPosition.x, 0, 1e-3);
    EXPECT_NEAR(rig.scroll->verticalNormalizedPosition(), 1 - 300.0f / 800, 1e-4);

    ui.MouseDown({540, 800});
    ui.MouseMove({540, 1800});  // far past the end: stops at the bottom
    ui.MouseUp({540, 1800});
    EXPECT_NEAR(rig.content->anchoredPosition.y, 800, 1e-3);
    EXPECT_NEAR(rig.scroll->verticalNormalizedPosition(), 0, 1e-4);

    rig.scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(rig.content->anchoredPosition.y, 0, 1e-3);

    rig.content->sizeDelta = {400, 300};  // fits: nothing to scroll
    ui.MouseDown({540, 900});
    ui.MouseMove({540, 1100});
    ui.MouseUp({540, 1100});
    EXPECT_NEAR(rig.content->anchoredPosition.y, 0, 1e-3);
}

TEST(ScrollRect, DraggingFromAButtonScrollsInsteadOfClicking) {
    UIWorld ui;
    ScrollRig rig(ui);
    ui.Click({540, 1110});  // a tap on the item clicks it
    EXPECT_EQ(rig.clicks, 1);

    ui.MouseDown({540, 1110});
    ui.MouseMove({540, 1115});  // within the drag threshold: still a press
    EXPECT_EQ(rig.content->anchoredPosition.y, 0);
    ui.MouseMove({540, 1150});
    EXPECT_NEAR(rig.content->anchoredPosition.y, 40, 1e-3);  // follows the pointer from the press
    ui.MouseUp({540, 1150});                                 // still over the button, but the drag took the press
    EXPECT_EQ(rig.clicks, 1);
}

TEST(ScrollRect, ContentOutsideTheViewportIsNeitherDrawnNorHit) {
    UIWorld ui;
    ScrollRig rig(ui);
    rig.content->anchoredPosition = {0, -350};  // the item now pokes out below: y 660..760
    ui.Frame();
    EXPECT_TRUE(IsColor(ui.Pixel(540, 790), kWhite));  // inside the viewport
    EXPECT_TRUE(IsColor(ui.Pixel(540, 740), kBlack));  // clipped
    ui.Click({540, 740});
    EXPECT_EQ(rig.clicks, 0);
    ui.Click({540, 790});
    EXPECT_EQ(rig.clicks, 1);
}
