// Pointer events of the UI: selection, clicks, disabled buttons, the topmost
// target, pointer-over per pointer id, and what pressed objects are told.
#include <gtest/gtest.h>

#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventDispatcher.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;
using namespace engine::test;

namespace {

// The middle of the screen, where an element without a position lies. Positions are offsets from
// here with y growing upwards, so {-300, 0} ends up at x 240 and {0, 540} at y 1500.
constexpr Vector2 kCentre{540, 960};
constexpr Vector2 kEmpty{100, 100};

// Records the selection as Update sees it, the frame after the UI ran.
class SelectionProbe : public Component {
public:
    // One entry per Update, so the size also counts frames. The pointers are only compared, not
    // followed.
    std::vector<GameObject*> seen;
    void Update() override { seen.push_back(world().Service<EventSystem>().currentSelectedGameObject()); }
};

class PointerLog : public Component {
public:
    std::vector<std::string> events;
    // A copy of the latest event, since the handlers get a reference. After a release it holds the
    // up event, no longer the down.
    PointerEventData last;
    void OnPointerDown(PointerEventData& e) override {
        events.push_back("down");
        last = e;
    }
    void OnPointerUp(PointerEventData& e) override {
        events.push_back("up");
        last = e;
    }
};

// Buttons A (x 240) and B (x 840) side by side at y 960, counting clicks.
struct TwoButtons {
    int clicksA = 0, clicksB = 0;
    explicit TwoButtons(UIWorld& ui) {
        // The listeners hold `this`, so the struct has to stay where it was built for as long as
        // clicks can arrive.
        ui.AddButton("A", {.position = {-300, 0}, .size = {200, 100}}).onClick.AddListener([this] { ++clicksA; });
        ui.AddButton("B", {.position = {300, 0}, .size = {200, 100}}).onClick.AddListener([this] { ++clicksB; });
    }
};

// Reparents the button under a canvas of its own, leaving the sorting order to decide against the
// first canvas. The button must still cover the centre afterwards, because that is where the test
// clicks.
void MoveToNewCanvas(UIWorld& ui, Button& b, int sortingOrder) {
    GameObject& popup = CreateUIObject(ui.world, "Popup");
    popup.Add<Canvas>({.sortingOrder = sortingOrder});
    b.transform().SetParent(&popup.transform(), false);
}

}  // namespace

TEST(EventSystem, ButtonIsSelectedBeforeItsListenersRun) {
    UIWorld ui;
    Button& b = ui.AddButton("Play", {.size = {200, 100}});
    GameObject* selectedInListener = nullptr;
    int clicks = 0;
    b.onClick.AddListener([&] {
        ++clicks;
        // Read inside the listener, as a check after the release could not tell whether selection
        // came before or after the click.
        selectedInListener = ui.events().currentSelectedGameObject();
    });
    ui.MouseDown(kCentre);
    EXPECT_EQ(clicks, 0);  // a click is a release over the button
    ui.MouseUp(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedInListener, &b.gameObject());

    // A hidden button stays selected until the next press elsewhere.
    b.gameObject().SetActive(false);
    ui.world.Step();
    EXPECT_EQ(ui.events().currentSelectedGameObject(), &b.gameObject());
}

TEST(EventSystem, PressOnNoSelectableClearsTheSelectionBeforeUpdate) {
    struct Case {
        const char* what;
        Vector2 at;
    };
    // The points are the centres of the elements made below: 960 + 540 = 1500 for Panel and 960 -
    // 560 = 400 for Locked.
    const Case cases[] = {{"empty screen", kEmpty}, {"plain image", {540, 1500}}, {"disabled button", {540, 400}}};
    for (const Case& c : cases) {
        UIWorld ui;
        Button& b = ui.AddButton("Play", {.size = {200, 100}});
        ui.AddImage("Panel", {.position = {0, 540}, .size = {400, 200}});
        ui.AddButton("Locked", {.position = {0, -560}, .size = {200, 100}}).interactable = false;
        auto& probe = ui.world.Create("Probe").AddComponent<SelectionProbe>();
        ui.Click(kCentre);
        ASSERT_EQ(ui.events().currentSelectedGameObject(), &b.gameObject()) << c.what;
        // Drops the frames of the setup click, so that the one entry expected next belongs to the
        // press.
        probe.seen.clear();
        ui.MouseDown(c.at);
        // Fatal on failure because seen[0] is read next. It also pins that MouseDown runs exactly
        // one Update.
        ASSERT_EQ(probe.seen.size(), 1u);
        EXPECT_EQ(probe.seen[0], nullptr) << c.what;  // already cleared in the press frame
        ui.MouseUp(c.at);
        EXPECT_EQ(ui.events().currentSelectedGameObject(), nullptr) << c.what;
    }
}

TEST(EventSystem, DisabledButtonDoesNotClickAndLooksDisabled) {
    UIWorld ui;
    Button& b = ui.AddButton("Buy", {.size = {200, 100}});
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    b.interactable = false;
    ui.Click(kCentre);
    // Press() is the way to click from code; it has to refuse a disabled button too, and say so by
    // returning false.
    EXPECT_FALSE(b.Press());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b.GetComponent<Image>()->stateTint, b.colors.disabledColor);

    b.interactable = true;
    ui.MouseDown(kCentre);
    EXPECT_EQ(b.GetComponent<Image>()->stateTint, b.colors.pressedColor);
    ui.MouseUp(kCentre);
    // Back to the normal tint although the pointer still rests on the button and the press has
    // selected it.
    EXPECT_EQ(b.GetComponent<Image>()->stateTint, b.colors.normalColor);
    EXPECT_EQ(clicks, 1);
}

// A click needs press and release on the same button. Both gestures start on A: the first ends on
// B, the second on nothing, and neither button may count either of them.
TEST(EventSystem, ReleaseAwayFromThePressedButtonDoesNotClick) {
    UIWorld ui;
    TwoButtons two(ui);
    int &clicksA = two.clicksA, &clicksB = two.clicksB;
    ui.MouseDown({240, 960});
    ui.MouseMove({840, 960});
    ui.MouseUp({840, 960});  // over another button
    ui.MouseDown({240, 960});
    ui.MouseUp(kEmpty);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
}

TEST(EventSystem, TopmostTargetWins) {
    struct Case {
        const char* what;
        // Changes the starting layout, in which both buttons cover the same 300 x 300 square and
        // Over is the later sibling.
        std::function<void(UIWorld&, Button& under, Button& over)> arrange;
        bool underClicks;
    };
    // The canvas cases need the fixture's own canvas to sort between -1 and 5.
    const Case cases[] = {
        {"later sibling on top", [](UIWorld&, Button&, Button&) {}, false},
        {"moved to the end", [](UIWorld&, Button& under, Button&) { under.transform().SetAsLastSibling(); }, true},
        {"not a raycast target",
         [](UIWorld&, Button&, Button& over) { over.GetComponent<Image>()->raycastTarget = false; }, true},
        // A canvas made later lies on top only by its sorting order.
        {"higher canvas", [](UIWorld& ui, Button& under, Button&) { MoveToNewCanvas(ui, under, 5); }, true},
        {"lower canvas", [](UIWorld& ui, Button& under, Button&) { MoveToNewCanvas(ui, under, -1); }, false},
    };
    for (const Case& c : cases) {
        UIWorld ui;
        Button& under = ui.AddButton("Under", {.size = {300, 300}});
        Button& over = ui.AddButton("Over", {.size = {300, 300}});
        int underClicks = 0, overClicks = 0;
        under.onClick.AddListener([&] { ++underClicks; });
        over.onClick.AddListener([&] { ++overClicks; });
        c.arrange(ui, under, over);
        ui.world.Step();
        ui.Click(kCentre);
        EXPECT_EQ(underClicks, c.underClicks ? 1 : 0) << c.what;
        // Both counters are checked, so a click that reached the two buttons at once would fail as
        // well.
        EXPECT_EQ(overClicks, c.underClicks ? 0 : 1) << c.what;
    }
}

TEST(EventSystem, LabelOnAButtonStillClicksTheButton) {
    UIWorld ui;
    Button& b = ui.AddButton("Next", {.size = {300, 120}});
    // As large as the button, so no point of the button is free of the label. Click and selection
    // must still end at the button, not at its child.
    ui.Element("Label", {.size = {300, 120}}, &b.gameObject()).Add<Text>({.text = "Next"});
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    ui.Click(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.events().currentSelectedGameObject(), &b.gameObject());
}

TEST(EventSystem, PointerOverUIPerPointerId) {
    UIWorld ui;
    ui.AddImage("Bar", {.size = {400, 400}});
    ui.input().PushMouseMove(kCentre);
    ui.world.Step();
    EventSystem& es = ui.events();
    // Id -1 is the mouse; touches are asked for by their own finger id.
    EXPECT_TRUE(es.IsPointerOverGameObject(-1));
    // The first finger takes the mouse pointer with it; the second does not.
    ui.input().PushTouch(3, TouchPhase::Began, kEmpty);
    // The push order matters: finger 3 comes first and pulls the mouse to the empty corner. Were
    // finger 4 first, the mouse would stay over the bar and -1 would answer true.
    ui.input().PushTouch(4, TouchPhase::Began, kCentre);
    ui.world.Step();
    EXPECT_FALSE(es.IsPointerOverGameObject(-1));
    EXPECT_FALSE(es.IsPointerOverGameObject(3));
    EXPECT_TRUE(es.IsPointerOverGameObject(4));
    EXPECT_FALSE(es.IsPointerOverGameObject(7));  // no such finger

    // The scene's "EventSystem" object answers the same.
    auto& dispatcher = ui.world.Create("EventSystem").AddComponent<UIEventDispatcher>();
    EXPECT_TRUE(dispatcher.IsPointerOverGameObject(4));

    ui.input().PushTouch(4, TouchPhase::Ended, kCentre);
    ui.input().PushTouch(3, TouchPhase::Ended, kEmpty);
    ui.world.Step();
    EXPECT_TRUE(es.IsPointerOverGameObject(4));  // still on screen in the frame it lifts
    ui.world.Step();
    EXPECT_FALSE(es.IsPointerOverGameObject(4));
    ui.input().PushMouseMove(kCentre);
    ui.world.Step();
    EXPECT_TRUE(es.IsPointerOverGameObject(-1)) << "the real mouse moves it again";
}

// The first finger is a touch and drives the mouse too: the UI takes its
// press once, as the touch, and a cancelled first finger clicks nothing.
TEST(EventSystem, OnePressIsSeenOnceByMouseOrFinger) {
    struct Case {
        const char* what;
        bool finger;
        bool cancel;
        int clicks;
        std::vector<std::string> events;
        // Tells who delivered the press: -1 for the mouse, 6 for the finger. A finger handled a
        // second time as the mouse would show up as extra events or a second click.
        int pointerId;
    };
    const Case cases[] = {
        {"mouse click", false, false, 1, {"down", "up"}, -1},
        {"finger tap", true, false, 1, {"down", "up"}, 6},
        {"finger cancelled", true, true, 0, {"down", "up"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIWorld ui;
        Button& b = ui.AddButton("Play", {.size = {200, 100}});
        auto& log = b.gameObject().AddComponent<PointerLog>();
        int clicks = 0;
        b.onClick.AddListener([&] { ++clicks; });
        if (c.finger) {
            ui.input().PushTouch(6, TouchPhase::Began, kCentre);
            // Queued before any step, so press and release arrive together. A cancelled touch
            // still sends "up", which lets the pressed object let go, but no click.
            ui.input().PushTouch(6, c.cancel ? TouchPhase::Canceled : TouchPhase::Ended, kCentre);
        } else {
            ui.input().PushMouseButton(0, true, kCentre);
            ui.input().PushMouseButton(0, false, kCentre);
        }
        // Several frames, so that a late duplicate of the press would be caught too.
        ui.world.Step(3);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(log.events, c.events);
        EXPECT_EQ(log.last.pointerId, c.pointerId);
    }
}

TEST(EventSystem, TouchesPressButtonsIndependently) {
    UIWorld ui;
    TwoButtons two(ui);
    int &clicksA = two.clicksA, &clicksB = two.clicksB;
    ui.input().PushTouch(1, TouchPhase::Began, {240, 960});
    ui.input().PushTouch(2, TouchPhase::Began, {840, 960});
    ui.world.Step();
    ui.input().PushTouch(2, TouchPhase::Ended, {840, 960});
    ui.world.Step();
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 0);  // finger 1 still down
    // Cancelled over A, where an ordinary lift would click: only the phase makes the difference.
    ui.input().PushTouch(1, TouchPhase::Canceled, {240, 960});
    ui.world.Step();
    EXPECT_EQ(clicksA, 0);  // a cancelled touch does not click
}

TEST(EventSystem, PressedObjectHearsDownAndUp) {
    UIWorld ui;
    GameObject& laser = ui.Element("LaserBtn", {.size = {200, 200}});
    // No Button here: the image makes the object hittable, and the log component alone receives
    // the events. The square spans x 440..640 and y 860..1060, so the press is inside and (10, 10)
    // far outside.
    laser.Add<Image>({});
    auto& log = laser.AddComponent<PointerLog>();
    ui.input().PushTouch(2, TouchPhase::Began, {500, 950});
    ui.world.Step();
    EXPECT_EQ(log.events, std::vector<std::string>{"down"});
    EXPECT_EQ(log.last.pointerId, 2);
    EXPECT_EQ(log.last.pointerPress.get(), &laser);
    ui.input().PushTouch(2, TouchPhase::Moved, {10, 10});
    ui.world.Step();
    ui.input().PushTouch(2, TouchPhase::Ended, {10, 10});
    ui.world.Step();
    // Up goes to the pressed object wherever the finger lifts.
    EXPECT_EQ(log.events, (std::vector<std::string>{"down", "up"}));
    // `last` is the up event by now: it keeps where the press began while position has moved on
    // with the finger.
    EXPECT_EQ(log.last.pressPosition, Vector2(500, 950));
    EXPECT_EQ(log.last.position, Vector2(10, 10));
}

TEST(EventSystem, SceneChangeDropsSelectionAndPresses) {
    UIWorld ui;
    ui.world.AddScene("Menu", [](World& w) {
        GameObject& c = CreateUIObject(w, "Canvas");
        c.Add<Canvas>({});
        // Has no explicit size, so its default rectangle must cover the screen centre for the
        // click to select it.
        GameObject& b = CreateUIObject(w, "Play", &c.transform());
        b.Add<Image>({});
        b.Add<Button>({});
    });
    ui.world.LoadSceneNow("Menu");
    ui.Click(kCentre);
    // Makes sure there is a selection to lose; without it the final check would pass for nothing.
    EXPECT_NE(ui.events().currentSelectedGameObject(), nullptr);
    ui.world.LoadScene("Menu");
    // LoadScene takes effect during this step. The same scene is built anew with another "Play",
    // and the selection must not carry over to it.
    ui.world.Step();
    EXPECT_EQ(ui.events().currentSelectedGameObject(), nullptr);
}
