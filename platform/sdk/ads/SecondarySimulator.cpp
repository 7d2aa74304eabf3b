/*
 * Plays the secondary network's part: full-screen placements are loaded by name into a set, taken
 * out when shown, and reported to the listener passed with the call. Initialisation gates this in
 * two steps: a load needs it to have been started, a show needs it to have succeeded.
 * Initialisation and load answers are fixed at the call and delivered after the latency, whereas a
 * show is judged on the next frame from the state at that moment. One banner object is reused for
 * whatever placement is shown, and it reports to no listener.
 */
#include "platform/sdk/ads/SecondarySimulator.h"

#include <algorithm>
#include <cctype>

#include "platform/core/World.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/AdSimulator.h"

namespace engine {
namespace {

constexpr AdNetworkId kNet = AdNetworkId::Secondary;
namespace err = secondary_errors;

// Calls the listener only while it lives.
template <class L, class F>
std::function<void()> ToListener(L* listener, F call) {
    // A null listener yields an action that does nothing, so callers can run the result without a
    // test.
    if (!listener) return [] {};
    // The token is taken while the listener still exists. Later the raw pointer may dangle, so the
    // token is tested before the pointer is used.
    std::weak_ptr<void> alive = listener->listenerAlive();
    return [listener, alive, call] {
        if (!alive.expired()) call(*listener);
    };
}

// Accepts one or more digits: "1234" passes, "12a" and an empty text do not. The unsigned char
// parameter matters because isdigit is undefined for negative values other than EOF.
bool ValidGameId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

const char* ToString(ShowCompletionState s) {
    switch (s) {
        case ShowCompletionState::Completed: return "COMPLETED";
        case ShowCompletionState::Skipped: return "SKIPPED";
        case ShowCompletionState::Unknown: return "UNKNOWN";
    }
    // Reached only by a value outside the enumeration.
    return "UNKNOWN";
}

// The network's single banner, whose fields the simulator writes directly. The rectangle is worked
// out on request, so a new position or screen size moves the strip without a reload.
class SecondarySimulator::Banner : public BannerStrip {
public:
    explicit Banner(AdSimulator& sim) : sim_(sim) {}
    bool StripVisible() const override { return loaded && shown; }
    Rect StripRect() const override {
        const Screen& s = sim_.world().screen();
        AdSize size = AdSize::Banner();
        return BannerRectOnScreen(position == SecondaryBannerPosition::TopCenter ? AdPosition::Top : AdPosition::Bottom,
                                  float(size.PixelWidth(s.width, s.dpi)), float(size.PixelHeight(s.dpi)), s.width,
                                  s.height, s.safeArea);
    }
    std::string StripLabel() const override { return "Test banner (secondary) " + placement; }

    AdSimulator& sim_;
    SecondaryBannerPosition position = SecondaryBannerPosition::BottomCenter;
    std::string placement;
    bool loaded = false, shown = false;
};

SecondarySimulator::SecondarySimulator(AdSimulator& sim) : sim_(sim) {}
SecondarySimulator::~SecondarySimulator() = default;

// Guesses the format from the name, matching case. The order counts: "Rewarded_Banner" is
// rewarded, while "rewarded_video" matches neither word and becomes an interstitial.
AdFormat SecondarySimulator::FormatOf(const std::string& placementId) {
    if (placementId.find("Rewarded") != std::string::npos) return AdFormat::Rewarded;
    if (placementId.find("Banner") != std::string::npos) return AdFormat::Banner;
    return AdFormat::Interstitial;
}

void SecondarySimulator::Initialize(const std::string& gameId, bool testMode,
                                    SecondaryInitializationListener* listener) {
    sim_.mutableRecord(kNet).initialisations.push_back(gameId + (testMode ? " test" : " production"));
    // Set at once, whatever the outcome, because Load tests that initialisation was asked for and
    // not that it succeeded.
    initStarted_ = true;
    // Both full-screen formats must be unreachable for initialisation to fail; making just one of
    // them unreachable affects only its own loads.
    bool unreachable = sim_.EffectiveAnswer(kNet, AdFormat::Interstitial) == AdAnswer::Unreachable &&
                       sim_.EffectiveAnswer(kNet, AdFormat::Rewarded) == AdAnswer::Unreachable;
    bool valid = ValidGameId(gameId);
    sim_.Later([this, unreachable, valid,
                call = ToListener(listener, [unreachable, valid](SecondaryInitializationListener& l) {
                    // An unreachable network is reported ahead of a bad identifier when both
                    // apply.
                    if (unreachable) l.OnInitializationFailed(err::kInitNetwork, "The network is not reachable.");
                    else if (!valid)
                        l.OnInitializationFailed(err::kInitInvalidGameId, "The game identifier is not valid.");
                    else
                        l.OnInitializationComplete();
                })] {
        // Set before the listener is called, so that it already finds the network initialised. A
        // failed attempt does not undo an earlier success.
        if (!unreachable && valid) initialized_ = true;
        call();
    });
}

void SecondarySimulator::Load(const std::string& placementId, SecondaryLoadListener* listener) {
    AdFormat format = FormatOf(placementId);
    sim_.mutableRecord(kNet).loads.push_back({format, placementId});
    AdAnswer a = sim_.EffectiveAnswer(kNet, format);
    bool started = initStarted_;
    // Shared because the listener's action is built before the outcome is known: the queued
    // function writes the string, then the action reads it.
    auto result = std::make_shared<std::string>();  // error kind, empty on success
    sim_.Later([this, placementId, a, started, result,
                call = ToListener(listener, [placementId, result](SecondaryLoadListener& l) {
                    if (result->empty()) return l.OnAdLoaded(placementId);
                    std::string msg = *result == err::kNoFill         ? "No fill for placement " + placementId
                                      : *result == err::kNoConnection ? "The network is not reachable."
                                                                      : "The network is not initialised.";
                    l.OnAdFailedToLoad(placementId, *result, msg);
                })] {
        // Initialisation is looked at again when the answer is due, so a Load followed by
        // Initialize within the latency is accepted. Fail falls through to the last branch and
        // loads, to be refused at the show.
        if (!started && !initStarted_) *result = err::kNotInitialized;
        else if (a == AdAnswer::NoFill)
            *result = err::kNoFill;
        else if (a == AdAnswer::Unreachable)
            *result = err::kNoConnection;
        else
            loaded_.insert(placementId);
        call();
    });
}

// An unreachable network does not make a loaded placement unready; only an answer of Fail does.
bool SecondarySimulator::IsReady(const std::string& placementId) const {
    return initialized_ && loaded_.count(placementId) > 0 &&
           sim_.EffectiveAnswer(kNet, FormatOf(placementId)) != AdAnswer::Fail;
}

void SecondarySimulator::Show(const std::string& placementId, SecondaryShowListener* listener) {
    sim_.mutableRecord(kNet).shows.push_back({FormatOf(placementId), placementId});
    // The token has to be fetched now, as the listener may be gone when Open runs on the next
    // frame.
    std::weak_ptr<void> alive = listener ? listener->listenerAlive() : std::weak_ptr<void>();
    sim_.Soon([this, placementId, listener, alive] { Open(placementId, listener, alive); });
}

void SecondarySimulator::Open(const std::string& placementId, SecondaryShowListener* listener,
                              std::weak_ptr<void> alive) {
    // Captures by value because the screen's callbacks keep a copy after Open has returned; fail
    // below can capture by reference since it is used only within this call.
    auto tell = [listener, alive](auto call) {
        if (listener && !alive.expired()) call(*listener);
    };
    auto fail = [&](const char* kind, const std::string& msg) {
        tell([&](SecondaryShowListener& l) { l.OnShowFailure(placementId, kind, msg); });
    };
    AdFormat format = FormatOf(placementId);
    // The checks go from the network to the placement to the answer, and the first that fails
    // names the error. All of them come before the erase, so a refused placement stays loaded and
    // can be tried again.
    if (!initialized_) return fail(err::kNotInitialized, "The network is not initialised.");
    if (!loaded_.count(placementId)) return fail(err::kNotReady, "Placement " + placementId + " is not ready.");
    if (sim_.EffectiveAnswer(kNet, format) == AdAnswer::Fail) return fail(err::kShowFailed, "The ad failed to show.");
    // The placement stays loaded: a capped show is refused, not spent.
    if (sim_.Capped(format)) return fail(err::kShowFailed, "Frequency cap: a full-screen ad was shown a moment ago.");
    // Spent from here on. Of two shows of one placement asked for in the same frame, the second
    // finds it gone and gets NOT_READY.
    loaded_.erase(placementId);

    bool rewarded = format == AdFormat::Rewarded;
    auto screen = std::make_shared<AdScreen>(AdScreen::Desc{"Secondary network", format, placementId,
                                                            rewarded ? sim_.rewardSeconds : 0.0,
                                                            rewarded ? 0.0 : sim_.closableAfter});
    screen->onClicked = [tell, placementId] { tell([&](SecondaryShowListener& l) { l.OnShowClick(placementId); }); };
    // Completion is how a rewarded placement reports its reward: Completed or Skipped follows the
    // screen's flag, and Unknown is never sent from here.
    screen->onClosed = [tell, placementId](bool completed) {
        ShowCompletionState state = completed ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
        tell([&](SecondaryShowListener& l) { l.OnShowComplete(placementId, state); });
    };
    sim_.OpenScreen(screen);
    sim_.NoteShown(format);
    tell([&](SecondaryShowListener& l) { l.OnShowStart(placementId); });
}

void SecondarySimulator::SetBannerPosition(SecondaryBannerPosition position) {
    // The position may be set before the first ShowBanner. The banner made here has no placement
    // yet and is neither counted nor drawn.
    if (!banner_) {
        banner_ = std::make_shared<Banner>(sim_);
    }
    banner_->position = position;
}

void SecondarySimulator::ShowBanner(const std::string& placementId) {
    auto& rec = sim_.mutableRecord(kNet);
    rec.loads.push_back({AdFormat::Banner, placementId});
    rec.shows.push_back({AdFormat::Banner, placementId});
    if (!banner_) banner_ = std::make_shared<Banner>(sim_);
    // An empty placement marks a banner not yet registered. Showing "A" and then "B" therefore
    // counts one creation and adds one strip, with the label changing to "B".
    if (banner_->placement.empty()) {
        ++rec.bannersCreated;
        ++rec.bannersAlive;
        sim_.AddStrip(banner_);
    }
    banner_->placement = placementId;
    AdAnswer a = sim_.EffectiveAnswer(kNet, AdFormat::Banner);
    std::weak_ptr<Banner> weak = banner_;
    // Answers other than Fill change nothing, so a banner already on screen stays there with its
    // new label. The weak pointer keeps the queued function from prolonging the banner's life.
    sim_.Later([weak, a] {
        auto b = weak.lock();
        if (!b || a != AdAnswer::Fill) return;
        b->loaded = b->shown = true;
    });
}

// Only the visibility changes: bannerLoaded still answers true afterwards, and bannersAlive keeps
// counting the hidden banner.
void SecondarySimulator::HideBanner() {
    if (banner_) banner_->shown = false;
}

bool SecondarySimulator::bannerLoaded() const { return banner_ && banner_->loaded; }

}  // namespace engine
