/*
 * Plays the primary network's part: it notes requests in the simulator's record, picks outcomes
 * from the answer settings and delivers them through the simulator's frame queue. A load's outcome
 * is fixed when it is asked for, while a show reads the answer again when the advert opens. An
 * answer of Fail therefore lets a full-screen load succeed and stops the advert at its opening.
 * Adverts and banner views hold a reference to the simulator, which must outlive them.
 */
#include "platform/sdk/ads/PrimarySimulator.h"

#include "platform/core/World.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/AdSimulator.h"

namespace engine {
namespace {

constexpr AdNetworkId kNet = AdNetworkId::Primary;

// Gives nothing for Fill and also for Fail, which concerns the showing of a full-screen advert;
// banner loading has to supply its own error for Fail.
std::optional<AdError> LoadError(AdAnswer a) {
    if (a == AdAnswer::NoFill) return AdError{3, "No fill."};
    if (a == AdAnswer::Unreachable) return AdError{2, "Network error: the network is not reachable."};
    return std::nullopt;
}

// Must be owned by a shared_ptr: Show and Open call shared_from_this so that pending callbacks
// keep the advert alive even if the game drops its pointer.
class SimFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<SimFullScreenAd> {
public:
    SimFullScreenAd(AdSimulator& sim, AdFormat format, std::string unit, uint64_t serial)
        : sim_(sim), format_(format), unit_(std::move(unit)), serial_(serial) {}

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    std::string GetResponseInfo() const override {
        return "{ \"ResponseId\": \"sim-" + std::to_string(serial_) + "\", \"Unit\": \"" + unit_ + "\" }";
    }
    void Destroy() override { destroyed_ = true; }

    void Show(std::function<void(const AdReward&)> onEarned) override {
        // Recorded before the checks, so refused shows are counted too.
        sim_.mutableRecord(kNet).shows.push_back({format_, unit_});
        auto self = shared_from_this();
        if (!CanShowAd()) {
            sim_.Soon([self] { self->Fail({1, "The ad has already been shown or was destroyed."}); });
            return;
        }
        if (sim_.Capped(format_)) {
            // Refused, not spent: the advert can still be shown later.
            sim_.Soon([self] { self->Fail({4, "Frequency cap: a full-screen ad was shown a moment ago."}); });
            return;
        }
        // Set here and not in Open, so a second Show in the same frame is refused with code 1. It
        // is never reset: an advert that then fails to open is spent.
        shown_ = true;
        sim_.Soon([self, onEarned] { self->Open(onEarned); });
    }

private:
    void Fail(const AdError& e) {
        if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed(e);
    }

    void Open(std::function<void(const AdReward&)> onEarned) {
        // Only Fail stops the opening. With Unreachable, an advert that has already loaded still
        // shows.
        if (sim_.EffectiveAnswer(kNet, format_) == AdAnswer::Fail) return Fail({0, "The ad failed to show."});
        // Rewarded adverts get a countdown and no close delay, the others the reverse: by default
        // 5 and 0 seconds against 0 and 2.
        AdScreen::Desc desc{"Primary network", format_, unit_, format_ == AdFormat::Rewarded ? sim_.rewardSeconds : 0.0,
                            format_ == AdFormat::Rewarded ? 0.0 : sim_.closableAfter};
        auto screen = std::make_shared<AdScreen>(desc);
        // The screen keeps the advert alive while it shows.
        auto self = shared_from_this();
        screen->onClicked = [self] {
            if (self->OnAdClicked) self->OnAdClicked();
        };
        screen->onRewardEarned = [onEarned] {
            if (onEarned) onEarned(PrimarySimulator::Reward());
        };
        // The flag is ignored because the reward has its own callback above.
        screen->onClosed = [self](bool) {
            if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
        };
        sim_.OpenScreen(screen);
        sim_.NoteShown(format_);
        // Handlers run last, when the screen is open and the cap has been told, so they see the
        // finished state.
        if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
        if (OnAdImpressionRecorded) OnAdImpressionRecorded();
        if (OnAdPaid) OnAdPaid();
    }

    AdSimulator& sim_;
    AdFormat format_;
    std::string unit_;
    uint64_t serial_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class SimBannerView : public BannerView, public BannerStrip, public std::enable_shared_from_this<SimBannerView> {
public:
    SimBannerView(AdSimulator& sim, std::string unit, AdSize size, AdPosition position)
        : sim_(sim), unit_(std::move(unit)), size_(size), position_(position) {}

    void LoadAd() override {
        if (destroyed_) return;
        sim_.mutableRecord(kNet).loads.push_back({AdFormat::Banner, unit_});
        auto self = shared_from_this();
        AdAnswer a = sim_.EffectiveAnswer(kNet, AdFormat::Banner);
        // The capture keeps the view alive until the answer comes, and a Destroy in between
        // silences both callbacks. A failed reload leaves loaded_ alone, so a banner loaded
        // earlier stays up.
        sim_.Later([self, a] {
            if (self->destroyed_) return;
            if (a == AdAnswer::Fill) {
                self->loaded_ = true;
                if (self->OnBannerAdLoaded) self->OnBannerAdLoaded();
                return;
            }
            // The fallback serves Fail, giving code 0; NoFill arrives as 3 and Unreachable as 2.
            AdError e = LoadError(a).value_or(AdError{0, "The banner failed to load."});
            if (self->OnBannerAdLoadFailed) self->OnBannerAdLoadFailed(e);
        });
    }
    void Show() override { hidden_ = false; }
    // May come before the load: the flag is kept, so the advert then arrives hidden.
    void Hide() override { hidden_ = true; }
    // The guard makes bannersAlive drop once per view. The destructor does not count, so a view
    // released without Destroy remains in the number.
    void Destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        --sim_.mutableRecord(kNet).bannersAlive;
    }
    bool destroyed() const override { return destroyed_; }
    float GetHeightInPixels() const override {
        return loaded_ ? float(size_.PixelHeight(sim_.world().screen().dpi)) : 0;
    }
    float GetWidthInPixels() const override {
        const Screen& s = sim_.world().screen();
        return loaded_ ? float(size_.PixelWidth(s.width, s.dpi)) : 0;
    }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return position_; }
    std::string unitId() const override { return unit_; }

    bool StripVisible() const override { return loaded_ && !hidden_ && !destroyed_; }
    Rect StripRect() const override {
        const Screen& s = sim_.world().screen();
        return BannerRectOnScreen(position_, GetWidthInPixels(), GetHeightInPixels(), s.width, s.height, s.safeArea);
    }
    std::string StripLabel() const override { return "Test banner " + size_.text(); }

private:
    AdSimulator& sim_;
    std::string unit_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false, hidden_ = false, destroyed_ = false;
};

// Shared by the simulators of all worlds in the process, so response identifiers do not repeat
// between them.
uint64_t nextSerial = 1;

}  // namespace

// Completes whatever the answer is set to; an unreachable network shows up in the loads instead.
void PrimarySimulator::Initialize(std::function<void()> done) {
    sim_.mutableRecord(kNet).initialisations.push_back("initialise");
    sim_.Later([done] {
        if (done) done();
    });
}

void PrimarySimulator::Load(AdFormat format, const std::string& unitId, LoadDone done) {
    sim_.mutableRecord(kNet).loads.push_back({format, unitId});
    AdAnswer a = sim_.EffectiveAnswer(kNet, format);
    AdSimulator* sim = &sim_;
    // Taken at the call, so failed loads use up a number: if the first load gets no fill, the
    // second advert is "sim-2".
    uint64_t serial = nextSerial++;
    sim_.Later([sim, a, format, unitId, done, serial] {
        if (!done) return;
        if (auto e = LoadError(a)) return done(nullptr, e);
        done(std::make_shared<SimFullScreenAd>(*sim, format, unitId, serial), std::nullopt);
    });
}

std::shared_ptr<BannerView> PrimarySimulator::CreateBannerView(const std::string& unitId, AdSize size,
                                                               AdPosition position) {
    auto view = std::make_shared<SimBannerView>(sim_, unitId, size, position);
    auto& rec = sim_.mutableRecord(kNet);
    ++rec.bannersCreated;
    ++rec.bannersAlive;
    // The simulator holds strips weakly, so the caller must keep the returned view for the banner
    // to stay on screen.
    sim_.AddStrip(view);
    return view;
}

}  // namespace engine
