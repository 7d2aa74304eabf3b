/*
 * Walks the game from the active scene to gameplay, and later back to the menu, by pressing its
 * buttons. ToGameplay reads the active scene's name and passes control to that scene's handler,
 * then reads the name again, so the order of the scenes is not fixed here. The handlers share the
 * hand, whose failure ends their loops, the name of the current stage, and flags that keep some
 * pictures from being taken twice. Overlays lie over the game, so AnswerOverlays clears them
 * before the menu's and the case screen's buttons are pressed.
 */
#include "content/autoplay/AutoplayRoute.h"

#include <algorithm>

#include "content/autoplay/AutoplayGestures.h"
#include "flow/LevelSelection.h"
#include "flow/keys/SceneNames.h"
#include "platform/core/World.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/consent/ConsentFormOverlay.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/sdk/review/ReviewCardOverlay.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace content::autoplay {
namespace {
// The longest a screen of the route may take before the run is called stuck:
// the loading screen's 4 s, an advert, the SDKs' answers.
constexpr double kScreenLimit = 40;
}  // namespace

std::string AutoplayRoute::Scene() const { return hand_.world().activeScene().name; }

void AutoplayRoute::Shot(const std::string& name) {
    if (hand_.ok() && snapshot_) snapshot_(name);
}

void AutoplayRoute::Once(bool& taken, const std::string& name) {
    if (taken) return;
    taken = true;
    Shot(name);
}

// Steps until the condition holds, but unlike the hand's WaitFor a timeout only returns false and
// leaves the run unfailed, so a caller can treat it as normal or as an error. It also returns
// false once the hand has failed; a caller's Fail then changes nothing, as the first reason
// stands.
bool AutoplayRoute::Within(const std::function<bool()>& condition, double limit) {
    const double until = hand_.world().time().unscaledTime + limit;
    while (hand_.ok() && !condition()) {
        if (hand_.world().time().unscaledTime >= until) return false;
        hand_.Frames(1);
    }
    return hand_.ok();
}

void AutoplayRoute::TapOverlay(float x, float y, float width, float height) {
    // Overlay boxes are in pixels from the top-left; the hand's from the bottom-left.
    const float screenHeight = static_cast<float>(hand_.world().screen().height);
    hand_.Tap({x + width / 2, screenHeight - (y + height / 2)});
}

// Answers whichever overlay is on top, then looks again, so stacked overlays are cleared from the
// top down. It returns when none is open or the hand has failed.
void AutoplayRoute::AnswerOverlays() {
    World& world = hand_.world();
    auto& overlays = world.Service<SdkOverlays>();
    const float w = float(world.screen().width), h = float(world.screen().height);
    while (hand_.ok() && overlays.anyOpen()) {
        SdkOverlay* top = overlays.top();
        if (dynamic_cast<ConsentFormOverlay*>(top)) {
            Once(shotConsent_, "00a-consent");
            // Consent on the first page; from the choices page, back to it first.
            const ConsentPage page = world.Service<ConsentSimulator>().page();
            // The choices page needs two passes: this one presses Back, and the next finds the
            // first page and presses Consent.
            const ConsentButton wanted = page == ConsentPage::Manage ? ConsentButton::Back : ConsentButton::Consent;
            for (auto& [button, box] : ConsentFormOverlay::Buttons(page, w, h))
                if (button == wanted) TapOverlay(box.x, box.y, box.width, box.height);
        } else if (dynamic_cast<ReviewCardOverlay*>(top)) {
            Shot("00c-review");
            for (auto& [button, box] : ReviewCardOverlay::Buttons(w, h))
                if (button == ReviewButton::NotNow) TapOverlay(box.x, box.y, box.width, box.height);
        } else if (auto* ad = dynamic_cast<AdScreen*>(top)) {
            // An advert: closed with its close button once it shows one.
            Within([&] { return overlays.top() != top || ad->closable(); }, kScreenLimit);
            // The hand's own advert closer runs in every frame stepped above, so the advert may
            // have gone already. Only one still on top is tapped and counted.
            if (overlays.top() == top) {
                Once(shotAdvert_, "00g-advert");
                const Rect close = AdScreen::CloseBox(int(w), int(h));
                TapOverlay(close.x, close.y, close.width, close.height);
                ++advertsClosed_;
            }
        } else if (!Within([&] { return overlays.top() != top; }, kScreenLimit)) {
            // Nothing is pressed on an unknown overlay; it gets kScreenLimit seconds to leave by
            // itself before the run fails.
            return hand_.Fail("an outside screen the bot does not know stayed up");
        }
        hand_.Frames(2);  // the overlay goes at the start of the next frame
    }
}

void AutoplayRoute::Consent() {
    stage_ = "consent";
    // The form comes with the SDK's answers, or the scene moves on by itself.
    Within([&] { return hand_.world().Service<SdkOverlays>().anyOpen() || Scene() != scenes::Consent; }, kScreenLimit);
    AnswerOverlays();
    // A timeout here is no failure: ToGameplay finds the same scene and calls this again, until
    // the scene changes or the hand's run limit is reached.
    Within([&] { return Scene() != scenes::Consent; }, kScreenLimit);
}

void AutoplayRoute::StartUp() {
    stage_ = "privacy notice";
    World& world = hand_.world();
    hand_.Frames(2);
    // The notice is optional. Without the panel there is nothing to press, and the scene is only
    // waited out.
    if (world.Find("Canvas/PrivacyPanel")) {
        Once(shotNotice_, "00b-notice");
        GameObject* ok = world.Find("Canvas/PrivacyPanel/Panel/OkBtn");
        if (!ok) return hand_.Fail("the privacy notice has no OK button");
        hand_.Tap(*ok, "the notice's OK button");
    }
    if (!Within([&] { return Scene() != scenes::StartUp; }, kScreenLimit)) hand_.Fail("the start-up scene stayed");
}

void AutoplayRoute::Menu() {
    stage_ = "menu";
    World& world = hand_.world();
    auto& overlays = world.Service<SdkOverlays>();
    // The review card, when the store shows one, comes with the menu.
    Within([&] { return overlays.anyOpen(); }, 1.5);
    // The wait's result is ignored because having no card is normal. Overlays go first, then the
    // daily-reward window, since either could lie over the Play button.
    AnswerOverlays();
    CloseDailyRewards(hand_);
    Once(shotMenu_, "00d-menu");
    GameObject* play = world.Find("Canvas/PlayBtn");
    if (!play) return hand_.Fail("the menu has no Play button");
    hand_.Tap(*play, "Play");
    if (!Within([&] { return Scene() != scenes::MainMenu; }, kScreenLimit)) hand_.Fail("Play led nowhere");
}

void AutoplayRoute::ChooseCase(int caseIndex) {
    stage_ = "case selection";
    World& world = hand_.world();
    hand_.Frames(2);
    // A form or card left up from an earlier screen takes every press.
    AnswerOverlays();
    auto* screen = world.FindObjectOfType<LevelSelection>();
    GameObject* next = world.Find("Canvas/NextBtn");
    if (!screen || !next) return hand_.Fail("the case selection screen is not laid out");
    auto page = [&](const char* button) {
        GameObject* b = world.Find(std::string("Canvas/") + button);
        if (!b) return hand_.Fail(std::string("no ") + button + " on screen");
        // Kept so that the page shown after the slide can be compared with the one before the
        // press.
        const int before = screen->shown();
        hand_.Tap(*b, button);
        hand_.Seconds(0.35);  // the slide
        // Each press must turn a page, or the bot would page for ever.
        if (hand_.ok() && screen->shown() == before)
            hand_.Fail(std::string(button) + " did not turn the page" +
                       (world.Service<SdkOverlays>().anyOpen() ? " (an outside screen is up)" : ""));
    };
    // One step further than needed and one back, as a person browsing does.
    const int last = static_cast<int>(screen->levelBtns.size()) - 1;
    // With 10 cases, case 3 pages on to 4 and then back to 3. Case 9 is the last, so paging stops
    // there and no step back follows.
    const int ahead = std::min(caseIndex + 1, last);
    while (hand_.ok() && screen->shown() < ahead) page("NextBtn");
    while (hand_.ok() && screen->shown() > caseIndex) page("PreviousBtn");
    if (!hand_.ok()) return;
    // This catches an index past the end: asked for case 12 of 10, the paging stops at 9.
    if (screen->shown() != caseIndex) return hand_.Fail("paging did not reach case " + std::to_string(caseIndex));
    Shot("00e-cases");
    GameObject* chosen = world.Find("Canvas/Cases/Case" + std::to_string(caseIndex));
    if (!chosen) return hand_.Fail("case " + std::to_string(caseIndex) + " is not on screen");
    hand_.Tap(*chosen, "the case");
    if (!Within([&] { return Scene() == scenes::Loading; }, 5)) hand_.Fail("choosing a case opened no loading screen");
}

// Returns true only with the gameplay scene active and no failure; if that scene is already
// active, nothing is pressed.
bool AutoplayRoute::ToGameplay(int caseIndex) {
    while (hand_.ok() && Scene() != scenes::GamePlayScene) {
        const std::string scene = Scene();
        if (scene == scenes::Consent) Consent();
        else if (scene == scenes::StartUp)
            StartUp();
        else if (scene == scenes::MainMenu)
            Menu();
        else if (scene == scenes::CaseSelection)
            ChooseCase(caseIndex);
        else if (scene == scenes::Loading) {
            stage_ = "loading";
            hand_.Seconds(2.5);
            Once(shotLoading_, "00f-loading");
            // Overlays are answered before the wait, as one left open could hold the loading
            // screen up until the limit.
            AnswerOverlays();
            if (!Within([&] { return Scene() != scenes::Loading; }, kScreenLimit))
                hand_.Fail("the loading screen stayed");
        } else {
            hand_.Fail("the route does not know the scene '" + scene + "'");
        }
    }
    return hand_.ok();
}

bool AutoplayRoute::BackToMenu() {
    stage_ = "back to the menu";
    World& world = hand_.world();
    GameObject* back = world.Find("Canvas/BackBtn");
    // Fail returns nothing, so the comma expression records the reason and then yields the false
    // this method must return.
    if (!back) return hand_.Fail("the back button is not shown"), false;
    hand_.Tap(*back, "the back button");
    if (!Within([&] { return Scene() == scenes::Loading; }, 5))
        return hand_.Fail("back opened no loading screen"), false;
    hand_.Seconds(2.5);
    AnswerOverlays();
    if (!Within([&] { return Scene() == scenes::MainMenu; }, kScreenLimit))
        return hand_.Fail("the menu never came back"), false;
    hand_.Frames(2);
    // Overlays are answered a second time because one may open with the menu, as Menu also
    // expects; the picture then shows the menu uncovered.
    AnswerOverlays();
    Shot("16-menu");
    return hand_.ok();
}

}  // namespace content::autoplay
