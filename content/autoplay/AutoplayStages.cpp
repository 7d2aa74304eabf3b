/*
 * Plays one whole decoration through the hand. PlayAll runs the stages in a fixed order, and each
 * stage fetches the driver, waits for the objects it needs, makes its gestures and asks for a
 * screenshot. Stages return nothing: a failure is put on the shared hand, and the next stage
 * starts only while the hand is ok. The order matters because a stage builds on what the one
 * before left on screen, such as the item bar that drying waits for and painting taps. Paint
 * strokes go through PaintOn, which compares the canvas before and after.
 */
#include "content/autoplay/AutoplayStages.h"

#include "canvas/PelmoMasking.h"
#include "content/autoplay/AutoplayGestures.h"
#include "content/scenes/gameplay/GamePlayCharmHang.h"
#include "decorate/DragObjects.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "economy/CoinsLockHandler.h"
#include "flow/keys/PrefKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace content::autoplay {
namespace {

// A null reference counts as not shown, so wait conditions can poll objects that do not exist yet.
// An active object under an inactive parent is not shown either.
bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

// Reads the tool's own check flag. A missing tool or component counts as not sent off, so a wait
// on it goes on rather than ending early.
bool SentOff(const Ref<GameObject>& tool) {
    auto* drag = tool ? tool->GetComponent<DragObjects>() : nullptr;
    return drag && drag->check;
}

GameObject* Child(GameObject& parent, const std::string& path) {
    Transform* t = parent.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// The i-th item button of a scroller (its row of items), or null.
GameObject* ItemButton(const Ref<GameObject>& scroller, int i) {
    if (!scroller) return nullptr;
    Transform* row = scroller->transform().Find("Viewport/Content");
    // An index outside the row gives null, which the callers report as a failure instead of
    // reading past the children.
    if (!row || i < 0 || i >= row->childCount()) return nullptr;
    GameObject& item = row->GetChild(i)->gameObject();
    // Picture items keep their button inside a card.
    if (item.transform().childCount() > 0 && item.name().ends_with("Card"))
        return &item.transform().GetChild(0)->gameObject();
    return &item;
}

// The case as it lies now, in the world.
Rect CaseArea(PhoneCaseManagerScript& d) { return d.simpleCase ? d.simpleCase->bounds() : Rect{-2.3f, -5, 4.6f, 9}; }

// Takes the margin off both sides, hence the doubling: the fallback case {-2.3, -5, 4.6, 9} inset
// by 0.25 and 0.3 becomes {-2.05, -4.7, 4.1, 8.4}. The margins must stay below half the size, or
// the result turns negative.
Rect Inset(Rect r, float x, float y) { return {r.x + x, r.y + y, r.width - 2 * x, r.height - 2 * y}; }

// Pixels of the newest canvas of a layer list that are no longer clear.
int64_t Revealed(const std::vector<Ref<GameObject>>& layers) {
    // No layer yet counts as nothing revealed, so a stroke without a canvas shows up in PaintOn as
    // zero pixels.
    if (layers.empty() || !layers.back()) return 0;
    auto* canvas = layers.back()->GetComponent<PelmoMasking>();
    if (!canvas) return 0;
    const PelmoMaskingState& s = canvas->state();
    // The width is widened first so that the product is computed in 64 bits. A 512 by 1024 canvas
    // with 500000 clear pixels gives 524288 - 500000 = 24288.
    return static_cast<int64_t>(s.texWidth) * s.texHeight - s.clearAlphaPixels;
}

}  // namespace

void AutoplayStages::PaintOn(const std::vector<Ref<GameObject>>& layers, const std::string& name,
                             const std::function<void()>& gesture) {
    // The newest layer may already carry paint, so only the difference counts. The gesture must
    // not add a layer to the list, or the two counts would come from different canvases.
    const int64_t before = Revealed(layers);
    gesture();
    const int64_t pixels = Revealed(layers) - before;
    painted_.push_back({name, pixels});
    // Tested only while the hand is ok, so a gesture cut short by another failure is not also
    // reported as a missed stroke.
    if (hand_.ok() && pixels <= 0)
        hand_.Fail("the " + name + " did not land on the case under the " + (hand_.finger() ? "finger" : "pointer"));
}

// The item, scrolled into view first when it lies outside the scroller.
GameObject* AutoplayStages::Item(const Ref<GameObject>& scroller, int i) {
    GameObject* item = ItemButton(scroller, i);
    // Only scrolls; the tap is left to the caller, which may want to check something in between.
    if (item && scroller) ScrollIntoView(hand_, *scroller, *item);
    return item;
}

// The kind is both the tab's place on the bar and the index into PaintScroller, so the two orders
// must match. False means the hand already holds the failure.
bool AutoplayStages::Pick(PhoneCaseManagerScript& d, int kind, int item) {
    Transform* tab = d.MainItemBar ? d.MainItemBar->transform().GetChild(kind) : nullptr;
    // The comma operator reports the failure and then yields false as the return value.
    if (!tab) return hand_.Fail("the item bar has no tab " + std::to_string(kind)), false;
    hand_.Tap(tab->gameObject(), "a main bar tab");
    // A few frames let the interface react to the tab before its item is looked up and tapped.
    hand_.Frames(6);
    const size_t scroller = static_cast<size_t>(kind);
    GameObject* button = scroller < d.PaintScroller.size() ? Item(d.PaintScroller[scroller], item) : nullptr;
    if (!button) return hand_.Fail("no item " + std::to_string(item) + " in scroller " + std::to_string(kind)), false;
    hand_.Tap(*button, "an item button");
    return hand_.ok();
}

PhoneCaseManagerScript* AutoplayStages::Driver() {
    PhoneCaseManagerScript* d = PhoneCaseManagerScript::instance.get();
    if (!d) hand_.Fail("the gameplay scene has no driver");
    return d;
}

void AutoplayStages::Begin(const std::string& stage) { stage_ = stage; }

void AutoplayStages::Done(const std::string& shot) {
    // After a failure no shot is taken, so a shot's name stands for a state the run really
    // reached. An empty snapshot function is allowed and turns the shots off.
    if (hand_.ok() && snapshot_) snapshot_(shot);
}

bool AutoplayStages::PlayAll() {
    // This array is the order of play. The member pointers are wrapped as functions taking the
    // object, which is why each is called with *this.
    const std::function<void(AutoplayStages&)> stages[] = {
        &AutoplayStages::CleanCase,    &AutoplayStages::SprayGlue,   &AutoplayStages::DryGlue,
        &AutoplayStages::PaintColours, &AutoplayStages::BurnPattern, &AutoplayStages::LayTexture,
        &AutoplayStages::AddStickers,  &AutoplayStages::HangCharm,   &AutoplayStages::FinishShow,
    };
    for (const auto& stage : stages) {
        // The hand is the only channel for a stage's failure, so this test is what stops the run;
        // the return below also catches a failure in the last stage.
        if (!hand_.ok()) break;
        stage(*this);
    }
    return hand_.ok();
}

// Waits for a cleaning tool to come in, then rubs with it until it is sent off.
void AutoplayStages::UseCleaningTool(const Ref<GameObject>& tool, const char* hitName, double arrival) {
    // The true includes inactive objects, so the overlay is found even while it is hidden.
    GameObject* water = hand_.world().FindByPath("CaseParent/CaseBody/Water", true);
    if (!water) return hand_.Fail("there is no water overlay");
    if (!hand_.WaitFor([&] { return Shown(tool); }, arrival, std::string("the tool with its ") + hitName)) return;
    hand_.Seconds(1.1);  // it slides in
    GameObject* hit = Child(*tool, hitName);
    if (!hit) return hand_.Fail(std::string("the tool has no ") + hitName);
    // The tool's own flag tells Scrub when the work is done, so no number of strokes is fixed
    // here.
    Scrub(hand_, *tool, *hit, *water, [&] { return SentOff(tool); });
}

void AutoplayStages::CleanCase() {
    Begin("cleaning");
    PhoneCaseManagerScript* d = Driver();
    if (!d) return;
    UseCleaningTool(d->WaterSprayObj, "Sprayhit", 2);
    Done("01-wet");
    UseCleaningTool(d->WaterDryrerObj, "TowelHit", 4);  // after the spray has gone
    hand_.Seconds(0.6);
    Done("02-clean");
}

void AutoplayStages::SprayGlue() {
    Begin("glue");
    PhoneCaseManagerScript* d = Driver();
    if (!d) return;
    // The glue layer is waited for along with the bottle because PaintOn measures it; without a
    // layer there would be nothing to count.
    hand_.WaitFor([&] { return !d->_glueInstant.empty() && Shown(d->SprayObj); }, 4, "the glue bottle");
    hand_.Seconds(1.1);
    GameObject* bottle = d->SprayObj.get();
    GameObject* nozzle = bottle ? Child(*bottle, "Nozzle") : nullptr;
    if (!nozzle) return hand_.Fail("the spray bottle has no nozzle");
    // The nozzle's position is read afresh at each call because it moves with the bottle. The glue
    // lands from the nozzle, not from the pointer, so the sweep has to aim with it.
    auto aim = [nozzle] { return nozzle->transform().position(); };
    PaintOn(d->_glueInstant, "glue", [&] {
        // Up to three coats, each with the same stop condition, so a coat can end midway. If the
        // glue completes during the second, the third is not started.
        for (int coat = 0; coat < 3 && hand_.ok() && !d->gluecheck; ++coat)
            SweepOver(hand_, {.area = Inset(CaseArea(*d), 0.25f, 0.3f), .rowSpacing = 0.8f}, aim,
                      [d] { return d->gluecheck; });
    });
    // Stricter than PaintOn, which is content with a single revealed pixel: this stage needs the
    // whole layer complete.
    if (!d->gluecheck) hand_.Fail("the glue never completed");
    hand_.Seconds(0.4);
    Done("03-glue");
}

void AutoplayStages::DryGlue() {
    Begin("drying");
    PhoneCaseManagerScript* d = Driver();
    if (!d) return;
    UseCleaningTool(d->HairDryrerObj, "DryerHit", 2);
    // PaintColours returns at once without an item bar, so the bar has to be up before this stage
    // ends.
    hand_.WaitFor([&] { return Shown(d->MainItemBar); }, 4, "the item bar");
    hand_.Seconds(0.3);
    Done("04-dry");
}

void AutoplayStages::PaintColours() {
    Begin("colours");
    PhoneCaseManagerScript* d = Driver();
    if (!d || !d->MainItemBar) return;
    // These coats are aimed by the pointer itself, unlike the glue, and have no completion flag,
    // so each sweep covers its whole band.
    auto pointer = [this] { return hand_.WorldOf(hand_.pointer()); };
    auto never = [] { return false; };
    struct Coat {
        int kind;  // main bar tab and scroller
        int item;
        float from, to;  // share of the case's height painted, from the top
        const char* shot;
        const char* name;
        // A pointer to the driver's own list, not a copy, so a layer added after the item is
        // picked is the one PaintOn measures.
        const std::vector<Ref<GameObject>>* layers;
    };
    // BuyLockedItem uses the item bar without a test of its own, so it must stay below the check
    // above.
    if (buyLockedItem) BuyLockedItem(*d);
    for (const Coat& coat : {Coat{0, 2, 0, 1, "05-solid", "solid", &d->_solidInstant},
                             Coat{1, 1, 0, 0.42f, "06-glitter", "glitter", &d->_glitterInstant},
                             Coat{2, 3, 0.62f, 1, "07-mixed", "mixed", &d->_mixColorInstant}}) {
        if (!Pick(*d, coat.kind, coat.item)) return;
        hand_.Seconds(1.1);  // a tool seen for the first time slides in
        const Rect c = Inset(CaseArea(*d), 0.3f, 0.35f);
        // The shares count from the top while y grows upward, hence 1 - to. With c.y = -4.65 and
        // height 8.3, glitter (0 to 0.42) spans 0.164 to 3.65 and mixed (0.62 to 1) spans -4.65 to
        // -1.496, which leaves a strip of the solid colour between them.
        const Rect band{c.x, c.y + c.height * (1 - coat.to), c.width, c.height * (coat.to - coat.from)};
        PaintOn(*coat.layers, coat.name,
                [&] { SweepOver(hand_, {.area = band, .rowSpacing = 0.75f}, pointer, never); });
        hand_.Seconds(0.3);
        Done(coat.shot);
    }
}

void AutoplayStages::BuyLockedItem(PhoneCaseManagerScript& d) {
    World& world = hand_.world();
    CoinsLockHandler* shop = CoinsLockHandler::instance.get();
    // The purchase is optional: with no shop or too few coins it is skipped without failing the
    // run. A balance equal to the price is enough.
    if (!shop || world.Service<Prefs>().GetInt(keys::CoinsEarned) < CoinsLockHandler::kPrice) return;
    struct Locked {
        int tab;  // main bar tab and scroller
        const char* kind;
        int index;
    };
    // The coin-locked items in the order a player meets them; the first one
    // still locked is bought.
    for (Locked l : {Locked{0, "Solid", 6}, Locked{0, "Solid", 7}, Locked{3, "Pattern", 5}, Locked{4, "Art", 4},
                     Locked{4, "Art", 5}}) {
        // Solid with index 6 gives the item Solid6 and the path
        // Canvas/SolidScroller/Viewport/Content/Solid6/SolidCoinLock6. Inactive objects are
        // searched too, since the tab is tapped only further down.
        const std::string item = std::string(l.kind) + std::to_string(l.index);
        GameObject* lock = world.FindByPath("Canvas/" + std::string(l.kind) + "Scroller/Viewport/Content/" + item +
                                                "/" + l.kind + "CoinLock" + std::to_string(l.index),
                                            /*includeInactive=*/true);
        Transform* tab = d.MainItemBar->transform().GetChild(l.tab);
        const size_t scroller = static_cast<size_t>(l.tab);
        // The lock's own active flag tells whether the item is still locked, even while its
        // scroller is hidden; activeInHierarchy would mix up the two.
        if (!lock || !lock->activeSelf() || !tab || scroller >= d.PaintScroller.size()) continue;
        hand_.Tap(tab->gameObject(), "a main bar tab");
        hand_.Frames(6);
        if (d.PaintScroller[scroller] && lock->transform().parent())
            ScrollIntoView(hand_, *d.PaintScroller[scroller], lock->transform().parent()->gameObject());
        hand_.Tap(*lock, "the lock of " + item);
        Button* yes = shop->YesBtn.get();
        if (!yes) return hand_.Fail("the purchase panel has no YES button");
        if (!hand_.WaitFor([&] { return yes->gameObject().activeInHierarchy(); }, 3, "the purchase panel")) return;
        hand_.Seconds(0.6);  // it pops in
        hand_.Tap(yes->gameObject(), "YES");
        if (!hand_.WaitFor([&] { return !lock->activeSelf(); }, 3, item + " to unlock")) return;
        // Counted only once the lock has gone, so a purchase that did not go through adds nothing.
        // The return below keeps it to one item per run.
        coinsSpent_ += CoinsLockHandler::kPrice;
        hand_.Seconds(0.6);  // the panel goes
        return;
    }
}

void AutoplayStages::BurnPattern() {
    Begin("pattern");
    PhoneCaseManagerScript* d = Driver();
    if (!d || !d->MainItemBar) return;
    if (!Pick(*d, 3, 1)) return;
    Animator* machine = d->laserMachineAnimator.get();
    if (!machine) return hand_.Fail("there is no laser machine");
    hand_.WaitFor([&] { return machine->gameObject().activeInHierarchy(); }, 3, "the laser machine");
    hand_.Seconds(0.4);
    GameObject* hold = hand_.world().Find("Canvas/LaserBtn");
    if (!hold) return hand_.Fail("there is no hold button");
    // The pointer goes down here and stays down through the screenshot and the wait, because the
    // pattern burns in only while the button is held.
    hand_.Down(hand_.ScreenOf(*hold));
    hand_.Seconds(2.2);  // the machine is over the case, its beam on the pattern
    Done("08-laser");
    hand_.WaitFor([d] { return d->textureCheckComplete; }, 8, "the pattern to burn in");
    // The wait's result is not tested, so the pointer is lifted even when the pattern did not
    // finish in time.
    hand_.Up();
    hand_.WaitFor([&] { return !machine->gameObject().activeInHierarchy() && Shown(d->MainItemBar); }, 4,
                  "the laser machine to leave");
    hand_.Seconds(0.3);
    Done("09-pattern");
}

void AutoplayStages::LayTexture() {
    Begin("texture");
    PhoneCaseManagerScript* d = Driver();
    if (!d || !d->MainItemBar) return;
    if (!Pick(*d, 5, 2)) return;  // the marble
    // Laying a texture takes only the pick: there is no gesture, and nothing is added to painted_.
    hand_.Seconds(0.8);
    Done("10-texture");
    if (!Shown(d->nextBtn)) return hand_.Fail("the Next button is not shown");
    hand_.Tap(*d->nextBtn, "Next");
    // AddStickers does not wait for its scroller, so it has to be up before this stage ends.
    hand_.WaitFor([d] { return Shown(d->stickerScroller); }, 2, "the sticker scroller");
    hand_.Seconds(0.3);  // a look at what came up
}

void AutoplayStages::AddStickers() {
    Begin("stickers");
    PhoneCaseManagerScript* d = Driver();
    if (!d) return;
    auto add = [&](int item) -> GameObject* {
        // Counted before scrolling, so a sticker picked by accident on the way is caught: starting
        // from one, the list must hold two afterwards, not three.
        const size_t before = d->_stickerInstant.size();
        GameObject* button = Item(d->stickerScroller, item);  // scrolling must not pick one
        if (!button) return hand_.Fail("no sticker button " + std::to_string(item)), nullptr;
        hand_.Tap(*button, "a sticker button");
        if (d->_stickerInstant.size() != before + 1) return hand_.Fail("not one sticker came"), nullptr;
        hand_.Seconds(1.1);  // it slides in
        return d->_stickerInstant.back().get();
    };
    const Rect c = CaseArea(*d);

    // One to the lower-left corner, confirmed with the tick.
    if (GameObject* first = add(0)) {
        // The target is measured from the lower-left corner of the case: with the fallback area it
        // is (-1.05, -3.65).
        DragObject(hand_, first->transform(), first->transform().position(), {c.x + 1.25f, c.y + 1.35f, 0});
        if (GameObject* tick = Child(*first, "Handles/Tick")) hand_.Tap(hand_.ScreenOf(tick->transform().position()));
        // Confirmation is judged by its effect: a sticker that still carries this tag has not been
        // ticked off.
        if (first->CompareTag("Sticker")) hand_.Fail("the tick did not confirm the sticker");
    }
    // One up on the right, turned by its handle and made bigger.
    if (GameObject* second = add(5)) {
        DragObject(hand_, second->transform(), second->transform().position(),
                   {c.x + c.width - 1.5f, c.y + c.height * 0.55f, 0});
        if (GameObject* turn = Child(*second, "Handles/Rotate"))
            TurnAround(hand_, turn->transform().position(), second->transform().position(), 55);
        hand_.Tap(hand_.ScreenOf(second->transform().position()));  // picked for sizing
        if (Slider* size = d->_slider.get(); size && size->handleRect) {
            const Vector2 grip = hand_.ScreenOf(size->handleRect->gameObject());
            hand_.Down(grip);
            hand_.MoveTo(grip + Vector2{150, 0}, 12);
            hand_.Up();
        }
        // Judged by the sticker's own scale rather than the slider's value, so a slider that moved
        // without reaching the sticker fails here.
        if (second->transform().localScale().x <= 1.05f) hand_.Fail("the slider did not size the sticker");
    }
    // One taken off again with the cross.
    if (GameObject* third = add(9)) {
        if (GameObject* cross = Child(*third, "Handles/Cross"))
            hand_.Tap(hand_.ScreenOf(cross->transform().position()));
        if (third->activeSelf()) hand_.Fail("the cross did not remove the sticker");
    }
    hand_.Seconds(0.3);
    Done("11-stickers");
    if (!Shown(d->nextBtn)) return hand_.Fail("the Next button is not shown in the sticker stage");
    hand_.Tap(*d->nextBtn, "Next");
}

void AutoplayStages::HangCharm() {
    Begin("charm");
    PhoneCaseManagerScript* d = Driver();
    if (!d) return;
    hand_.WaitFor([d] { return Shown(d->hangingScroller); }, 2, "the charm scroller");
    hand_.Seconds(0.3);
    // The show carries the case to its stage first.
    hand_.WaitFor([d] { return d->caseParent && d->caseParent->transform().localScale().x >= 1.499f; }, 5,
                  "the case on the stage");
    hand_.Seconds(2.1);
    GameObject* button = Item(d->hangingScroller, 2);
    if (!button) return hand_.Fail("no charm button");
    hand_.Tap(*button, "a charm button");
    hand_.Seconds(1.1);
    GameObject* charm = d->hangingEmpty.get();
    if (!charm) return hand_.Fail("no charm came");
    // It slides in and hangs itself on the camera module's ring; left there.
    auto* hang = charm->GetComponent<GamePlayCharmHang>();
    // A charm without the component counts as hung, so the wait ends at once instead of running
    // out.
    hand_.WaitFor([hang = Ref<GamePlayCharmHang>(hang)] { return !hang || hang->hung(); }, 2, "the charm on its ring");
    hand_.Seconds(0.3);
    Done("12-charm");
    if (GameObject* next = hand_.world().Find("Canvas/HangingScroller/CharmNext"))
        hand_.Tap(*next, "the charm stage's Next");
    else
        hand_.Fail("there is no Next in the charm stage");
}

void AutoplayStages::FinishShow() {
    Begin("final show");
    PhoneCaseManagerScript* d = Driver();
    if (!d) return;
    hand_.WaitFor([d] { return Shown(d->doneBtn) && Shown(d->LikesObj); }, 14, "the done button and the like badge");
    hand_.Seconds(0.8);
    Done("13-show");
    hand_.Tap(*d->doneBtn, "the done button");
    // The stopped game clock is the sign that the panel is up, so the hand's taps and waits from
    // here must work with a time scale of zero.
    hand_.WaitFor([this] { return hand_.world().time().timeScale == 0; }, 2, "the completion panel");
    Done("14-panel");
    GameObject* decline = d->complatePanel ? Child(*d->complatePanel, "Box/NoThanksBtn") : nullptr;
    if (!decline) return hand_.Fail("the panel has no decline button");
    hand_.Tap(*decline, "no thanks");
    // The back button must be up as well as the panel gone, because the way back to the menu
    // starts from it.
    hand_.WaitFor([d] { return Shown(d->backBtn) && !Shown(d->complatePanel); }, 2, "the panel to close");
    Done("15-end");
}

}  // namespace content::autoplay
