/*
 * Checks how stickers and charms are added from their scrollers and then handled by pointer. A
 * scroller button creates the object; pressing a sticker makes it rotateObj, the one the slider
 * scales, and its handles turn, fix or hide it. Fixing sets check on keyChainDrag, after which
 * drags no longer move the sticker, while _stickerInstant goes on listing hidden ones. The last
 * test leaves the scene's items aside and checks how MyButton turns a press into a message, with a
 * small component that records what arrives.
 */
#include <gtest/gtest.h>

#include "content/art/ArtLibrary.h"
#include "decorate/MyButton.h"
#include "decorate/keyChainDrag.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Slider.h"
#include "tests/decorate/DecorateFixture.h"

using namespace engine;

namespace {

class Stickers : public DecorateTest {
protected:
    // Opens both scrollers at once, so tests reach sticker and charm buttons without going through
    // the Next presses.
    void SetUp() override {
        DecorateTest::SetUp();
        s.ClearCleaningStage();
        d->stickerScroller->SetActive(true);
        d->hangingScroller->SetActive(true);
    }
    // Returns the object itself, not the list's entry, so the reference stays good when a later
    // sticker makes the list grow.
    GameObject& AddSticker(int button) {
        s.Press(s.StickerButton(button));
        s.Settle();
        return *d->_stickerInstant.back();
    }
    static GameObject& Handle(GameObject& sticker, const std::string& name) {
        return sticker.transform().Find("Handles/" + name)->gameObject();
    }
    void Tap(Vector3 at) {
        s.PointerDown(at);
        s.PointerUp(at);
    }
    void Drag(Vector3 from, Vector3 to) {
        s.PointerDown(from);
        s.PointerMove(to);
        s.PointerUp(to);
    }
    // Returns a copy, so a position kept before a drag does not change with the object.
    static Vector3 At(GameObject& o) { return o.transform().position(); }
};

}  // namespace

TEST_F(Stickers, AStickerButtonAddsAStickerWithItsPictureAboveEveryLayer) {
    // The sticker takes the current sortOrder, 14, and its handles one more, 15, so they draw over
    // its picture.
    d->sortOrder = 14;
    s.Press(s.StickerButton(1));
    ASSERT_EQ(d->_stickerInstant.size(), 1u);
    GameObject& sticker = *d->_stickerInstant[0];
    EXPECT_TRUE(sticker.activeSelf());
    EXPECT_EQ(sticker.transform().parent(), &d->stickerParent->transform());
    auto& look = *sticker.GetComponent<SpriteRenderer>();
    EXPECT_EQ(SpriteName(look), content::ArtLibrary::Shared().Common().items.stickers[1]->name);
    EXPECT_EQ(look.sortingOrder, 14);
    for (Transform* handle : sticker.transform().GetChild(0)->children())
        EXPECT_EQ(handle->GetComponent<SpriteRenderer>()->sortingOrder, 15) << handle->gameObject().name();
    EXPECT_TRUE(d->_slider->gameObject().activeSelf());
    EXPECT_TRUE(d->stickerCheck);
    EXPECT_EQ(s.sounds.OneShots("scrolerItemClick"), 1);
    EXPECT_FALSE(d->rotateObj);  // not selected until it is pressed
}

TEST_F(Stickers, APressedStickerIsScaledByTheSliderAndDraggedWithinTheCaseArea) {
    GameObject& sticker = AddSticker(0);
    s.PointerDown(At(sticker));
    EXPECT_EQ(d->rotateObj.get(), &sticker);
    const float start = d->_slider->value;
    EXPECT_EQ(sticker.transform().localScale(), Vector3(start, start, 0));  // jumps to the slider's value
    d->_slider->value = 1.25f;
    s.world.Step();
    EXPECT_EQ(sticker.transform().localScale(), Vector3(1.25f, 1.25f, 0));

    struct Case {
        Vector3 to, lands;
    };
    // The position is clamped to x -6..6 and y -5..4: a pointer at (30, 30) leaves the sticker at
    // (6, 4), while (1, 2) lies inside and is taken as it is.
    for (Case c : {Case{{-30, -30, 0}, {-6, -5, 0}}, Case{{30, 30, 0}, {6, 4, 0}}, Case{{1, 2, 0}, {1, 2, 0}}}) {
        s.PointerMove(c.to);
        EXPECT_EQ(At(sticker), c.lands);
    }
    s.PointerUp({1, 2, 0});
    // Half a second gives a spring back home, as the tools have, time to show itself.
    s.world.StepSeconds(0.5);
    EXPECT_EQ(At(sticker), Vector3(1, 2, 0));  // it stays where it was let go

    // A press on an empty spot keeps the selection.
    Tap({-5, 7, 0});
    EXPECT_EQ(d->rotateObj.get(), &sticker);
}

TEST_F(Stickers, TheRotateHandleTurnsTheStickerByThePointersTurnAroundIt) {
    GameObject& sticker = AddSticker(0);
    // Starting at 10 tells a turn added to the sticker's own angle from one that replaces it: a
    // quarter turn must give 100, not 90.
    sticker.transform().SetRotation(10);
    GameObject& handle = Handle(sticker, "Rotate");
    const Vector3 grip = At(handle);
    s.PointerDown(grip);
    s.PointerMove(grip);  // held still: no turn
    EXPECT_NEAR(sticker.transform().rotation(), 10, 1e-3f);

    // A quarter turn of the pointer around the sticker's centre.
    const Vector3 c = At(sticker);
    // Turns the grip's offset from the centre by 90 degrees counterclockwise, (dx, dy) to (-dy,
    // dx): an offset of (1, 2) becomes (-2, 1).
    const Vector3 quarter{c.x - (grip.y - c.y), c.y + (grip.x - c.x), 0};
    s.PointerMove(quarter);
    EXPECT_NEAR(sticker.transform().rotation(), 100, 0.05f);
    s.PointerUp(quarter);
    EXPECT_EQ(At(sticker), c);  // turning does not move it
}

TEST_F(Stickers, TheTickFixesTheStickerInPlaceClippedToTheCase) {
    GameObject& first = AddSticker(0);
    s.PointerDown(At(first));  // selected for scaling
    s.PointerUp(At(first));
    // Moved aside so that presses meant for the second sticker do not land on this one.
    first.transform().SetPosition({3, 0, 0});
    GameObject& second = AddSticker(1);
    const Vector3 home = At(second);

    Tap(At(Handle(second, "Tick")));
    EXPECT_FALSE(d->_slider->gameObject().activeSelf());
    EXPECT_TRUE(second.GetComponent<keyChainDrag>()->check);
    EXPECT_EQ(second.GetComponent<SpriteRenderer>()->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
    // The tick drops the tag; fixing by the Next press leaves it as Sticker.
    EXPECT_EQ(second.tag(), "Untagged");
    EXPECT_FALSE(second.transform().GetChild(0)->gameObject().activeSelf());

    // It can no longer be moved or picked; the slider still scales the first.
    Drag(home, {2, 2, 0});
    EXPECT_EQ(At(second), home);
    EXPECT_EQ(d->rotateObj.get(), &first);
}

TEST_F(Stickers, TheCrossHidesTheStickerButItStaysListedAndRewarded) {
    GameObject& sticker = AddSticker(2);
    Tap(At(Handle(sticker, "Cross")));
    EXPECT_FALSE(sticker.activeSelf());
    EXPECT_EQ(sticker.tag(), "Untagged");
    EXPECT_FALSE(d->_slider->gameObject().activeSelf());
    EXPECT_EQ(d->_stickerInstant.size(), 1u);
    EXPECT_TRUE(d->stickerCheck);
}

TEST_F(Stickers, ASecondCharmReplacesTheFirstAndSlidesInAtAThirdOfItsSize) {
    s.Press(s.CharmButton(0));
    s.Settle();
    // A second handle to the first charm: hangingEmpty is about to point at the new one, and this
    // handle turns false once the old one is destroyed.
    Ref<GameObject> first = d->hangingEmpty;
    ASSERT_TRUE(first);
    const int order = d->sortOrder;

    s.Press(s.CharmButton(2));
    GameObject& second = *d->hangingEmpty;
    s.world.Step();
    EXPECT_FALSE(first);  // destroyed
    EXPECT_EQ(second.transform().parent(), &d->stickerParent->transform());
    EXPECT_EQ(second.transform().localScale(), Vector3(0.3f, 0.3f, 0));
    // A charm's picture sits on its first child, a sticker's on the object itself.
    EXPECT_EQ(SpriteName(*second.transform().GetChild(0)->GetComponent<SpriteRenderer>()),
              content::ArtLibrary::Shared().Common().items.charms[2]->name);
    EXPECT_GT(second.transform().position().x, 15);  // entering from the right
    // It lands at x 0 as its collider comes on (the scene then hangs it on its ring).
    auto* collider = second.GetComponent<Collider2D>();
    ASSERT_TRUE(collider);
    // Stops on the frame the collider comes on, before hanging can move the charm off x 0. The
    // limit of 120 frames keeps a failure from looping forever.
    for (int frame = 0; frame < 120 && !collider->enabled; ++frame) s.world.Step();
    EXPECT_TRUE(collider->enabled);
    EXPECT_NEAR(second.transform().position().x, 0, 1e-4f);
    EXPECT_EQ(d->sortOrder, order);  // charms take no sorting order
    EXPECT_TRUE(d->hangingCheck);
    EXPECT_EQ(s.sounds.OneShots("scrolerItemClick"), 2);
}

namespace {

// Records the messages MyButton sends.
class Receiver : public Component {
public:
    std::vector<std::string> calls;
    void RegisterMessages(MessageTable& t) override {
        t.On("Plain", [this] { calls.push_back("Plain"); });
        t.OnInt("WithIndex", [this](int i) { calls.push_back("WithIndex " + std::to_string(i)); });
    }
};

}  // namespace

TEST(MyButton, SendsItsMessageWithTheIntegerUnlessItIsMinusOne) {
    DecorateFixture s;
    s.Begin();
    s.ClearCleaningStage();
    auto& receiver = s.world.Create("Receiver").AddComponent<Receiver>();
    GameObject& tap = s.world.Create("Tap", Vector3{3, 3, 0});
    tap.AddComponent<BoxCollider2D>();
    auto& button = tap.AddComponent<MyButton>();
    button.targetObject = receiver.gameObject();

    struct Case {
        std::string method;
        int parameter;
        std::string received;
    };
    // -1 stands for no argument, so 0 has to arrive as a real index.
    for (const Case& c :
         {Case{"WithIndex", 0, "WithIndex 0"}, Case{"WithIndex", 3, "WithIndex 3"}, Case{"Plain", -1, "Plain"}}) {
        button.methodName = c.method;
        button.parameterInt = c.parameter;
        receiver.calls.clear();
        s.PointerDown({3, 3, 0});
        s.PointerUp({3, 3, 0});
        ASSERT_EQ(receiver.calls.size(), 1u) << c.received;
        EXPECT_EQ(receiver.calls[0], c.received);
    }

    // A receiver without the method: the engine says so and nothing is called.
    button.methodName = "Missing";
    // parameterInt is still -1 from the last case, so this send carries no argument.
    receiver.calls.clear();
    s.PointerDown({3, 3, 0});
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "SendMessage Missing has no receiver!"));
}
