// The in-process simulators of both ad networks, one service per World.
//
// - Answers arrive on a later frame, on the main thread, `latency` real
//   seconds after the call (0.5 by default; at least one frame).
// - Each network answers per format as set: fill, no fill (a load error),
//   fail (loads fill, showing fails) or unreachable (every load and the
//   secondary initialisation fail). The game's internet switch (offline)
//   makes both unreachable too.
// - A full-screen advert is an AdScreen overlay (focus and pointer taken
//   while it shows); banners are labelled strips of their pixel size at their
//   position, drawn above the game and its banner backdrops.
// - record() says what each network was asked, for tests.
//
//   auto& ads = world.Service<engine::AdSimulator>();
//   ads.SetAnswer(engine::AdNetworkId::Secondary, engine::AdAnswer::NoFill);
//   ads.latency = 0.1;
//   ... if (ads.showing()) ads.showing()->Finish();
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/sdk/ads/AdTypes.h"
#include "platform/ui/GUI.h"

namespace engine {

class AdScreen;
class DrawContext;
class PrimaryAdNetwork;
class SecondaryAdNetwork;
class PrimarySimulator;
class SecondarySimulator;
class World;

enum class AdNetworkId { Primary = 0, Secondary = 1 };
const char* ToString(AdNetworkId n);

struct AdNetworkRecord {
    struct Request {
        AdFormat format;
        std::string unit;  // unit identifier or placement
    };
    std::vector<std::string> initialisations;  // what each Initialize passed
    std::vector<Request> loads;
    std::vector<Request> shows;
    int bannersCreated = 0;
    int bannersAlive = 0;  // banner views (or the secondary banner) not destroyed

    int LoadsOf(AdFormat f, const std::string& unit = {}) const;
    int ShowsOf(AdFormat f, const std::string& unit = {}) const;
};

// A banner the strips pass draws: where it is and what it says.
class BannerStrip {
public:
    virtual ~BannerStrip() = default;
    virtual bool StripVisible() const = 0;
    // GUI pixels (origin top-left) on the world's screen.
    virtual Rect StripRect() const = 0;
    virtual std::string StripLabel() const = 0;
};

class AdSimulator : public System {
public:
    // Above the GUI pass (200), where the banner backdrops are drawn.
    static constexpr int kBannerPassOrder = 500;

    explicit AdSimulator(World& world);
    ~AdSimulator() override;

    PrimaryAdNetwork& primary();
    SecondaryAdNetwork& secondary();

    // --- Settings
    void SetAnswer(AdAnswer a);                 // both networks, every format
    void SetAnswer(AdNetworkId n, AdAnswer a);  // every format of one network
    void SetAnswer(AdNetworkId n, AdFormat f, AdAnswer a);
    AdAnswer answer(AdNetworkId n, AdFormat f) const;
    // The answer with the internet switch applied.
    AdAnswer EffectiveAnswer(AdNetworkId n, AdFormat f) const;
    double latency = 0.5;
    double rewardSeconds = 5;  // countdown of rewarded adverts
    double closableAfter = 2;  // before interstitial and app-open adverts show their close button
    // The publisher's frequency cap, as real networks offer it: at most one
    // interstitial or app-open advert per this many real seconds, both
    // networks together (0: no cap). A show inside the cap is refused as the
    // networks refuse a show (the failed-show callback), and the advert stays
    // loaded for later. Rewarded adverts, which the player asks for, are
    // never capped.
    double fullScreenCapSeconds = 60;
    // Whether a show of this format now would be refused by the cap.
    bool Capped(AdFormat format) const;
    // A full-screen advert of this format went on screen.
    void NoteShown(AdFormat format);

    // The window's F3: both networks go fill -> nofill -> fail -> fill; the
    // new mode is written on screen for a moment. Returns its text.
    std::string CycleAnswers();
    // A line written over the game for a few seconds.
    void Notice(const std::string& text, double seconds = 2.5);
    const std::string& notice() const { return notice_; }
    // "fill", or "primary nofill, secondary fill" when they differ by network
    // or format.
    std::string Describe() const;

    // --- What the networks were asked
    const AdNetworkRecord& record(AdNetworkId n) const { return records_[static_cast<int>(n)]; }
    AdNetworkRecord& mutableRecord(AdNetworkId n) { return records_[static_cast<int>(n)]; }

    // --- The full-screen advert on screen, if any (the newest).
    AdScreen* showing() const;

    // --- For the simulators
    // Runs fn on a later frame, `latency` real seconds from now.
    void Later(std::function<void()> fn);
    // Runs fn on the next frame.
    void Soon(std::function<void()> fn);
    void OpenScreen(std::shared_ptr<AdScreen> screen);
    void AddStrip(std::weak_ptr<BannerStrip> strip);
    World& world() { return world_; }

    void Run(Phase phase, World& world) override;

private:
    struct Pending {
        double due;
        uint64_t afterFrame;
        std::function<void()> fn;
    };
    void DrawBanners(DrawContext& ctx);

    World& world_;
    AdAnswer answers_[2][kAdFormats] = {};
    AdNetworkRecord records_[2];
    std::vector<Pending> pending_;
    std::vector<std::weak_ptr<AdScreen>> screens_;
    std::vector<std::weak_ptr<BannerStrip>> strips_;
    double now_ = 0;
    double lastCappedShowAt_ = -1e18;
    std::string notice_;
    double noticeUntil_ = 0;
    ImmediateGUI gui_;
    std::unique_ptr<PrimarySimulator> primary_;
    std::unique_ptr<SecondarySimulator> secondary_;
};

// GUI rectangle of a banner of w x h pixels at an anchor, inside the
// screen's safe area.
Rect BannerRectOnScreen(AdPosition position, float w, float h, int screenWidth, int screenHeight, Rect safeArea);

}  // namespace engine
