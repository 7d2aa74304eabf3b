/*
 * Simulates two advert networks inside the game: it holds the answer each one gives for each
 * advert format, and keeps its own clock in now_. Replies queued by Later and Soon wait in
 * pending_ until Run, in the input phase, moves that clock on and calls the ones that are due. The
 * full-screen cap and the timed notice read the same clock. Test screens and banner strips are
 * held weakly, so their owners decide how long they live. An overlay pass draws the visible strips
 * and the notice.
 */
#include "platform/sdk/ads/AdSimulator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/PrimarySimulator.h"
#include "platform/sdk/ads/SecondarySimulator.h"
#include "platform/sdk/overlay/OverlayPainter.h"
#include "platform/sdk/overlay/SdkOverlays.h"

namespace engine {

const char* ToString(AdNetworkId n) { return n == AdNetworkId::Primary ? "primary" : "secondary"; }

namespace {
int Count(const std::vector<AdNetworkRecord::Request>& list, AdFormat f, const std::string& unit) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const AdNetworkRecord::Request& r) {
        // An empty unit matches every unit, so the count is then for the whole format.
        return r.format == f && (unit.empty() || r.unit == unit);
    }));
}
}  // namespace

int AdNetworkRecord::LoadsOf(AdFormat f, const std::string& unit) const { return Count(loads, f, unit); }
int AdNetworkRecord::ShowsOf(AdFormat f, const std::string& unit) const { return Count(shows, f, unit); }

AdSimulator::AdSimulator(World& world) : world_(world) {
    world.Service<SdkOverlays>();
    world.Service<Application>();
    // The pass captures this object, so the simulator must still exist whenever the pass is drawn.
    world.Service<RenderSystem>().AddOverlayPass(kBannerPassOrder, [this](DrawContext& ctx) { DrawBanners(ctx); });
    primary_ = std::make_unique<PrimarySimulator>(*this);
    secondary_ = std::make_unique<SecondarySimulator>(*this);
}

// Defined here, where both simulator classes are complete types, as deleting them through their
// owning pointers requires.
AdSimulator::~AdSimulator() = default;

PrimaryAdNetwork& AdSimulator::primary() { return *primary_; }
SecondaryAdNetwork& AdSimulator::secondary() { return *secondary_; }

PrimaryAdNetwork& PrimaryAds(World& world) { return world.Service<AdSimulator>().primary(); }
SecondaryAdNetwork& SecondaryAds(World& world) { return world.Service<AdSimulator>().secondary(); }

void AdSimulator::SetAnswer(AdAnswer a) {
    SetAnswer(AdNetworkId::Primary, a);
    SetAnswer(AdNetworkId::Secondary, a);
}

void AdSimulator::SetAnswer(AdNetworkId n, AdAnswer a) {
    for (AdAnswer& x : answers_[static_cast<int>(n)]) x = a;
}

void AdSimulator::SetAnswer(AdNetworkId n, AdFormat f, AdAnswer a) {
    answers_[static_cast<int>(n)][static_cast<int>(f)] = a;
}

AdAnswer AdSimulator::answer(AdNetworkId n, AdFormat f) const {
    return answers_[static_cast<int>(n)][static_cast<int>(f)];
}

AdAnswer AdSimulator::EffectiveAnswer(AdNetworkId n, AdFormat f) const {
    const Application* app = world_.FindService<Application>();
    // Being offline overrides the configured answer without changing it, so the old answer applies
    // again once the device is back online.
    if (app && !app->isOnline()) return AdAnswer::Unreachable;
    return answer(n, f);
}

std::string AdSimulator::Describe() const {
    auto uniform = [this](AdNetworkId n) {
        for (int f = 1; f < kAdFormats; ++f)
            if (answers_[static_cast<int>(n)][f] != answers_[static_cast<int>(n)][0]) return false;
        return true;
    };
    auto describe = [&](AdNetworkId n) {
        // When all formats agree, any one can speak for the network; Banner is simply the one
        // read.
        if (uniform(n)) return std::string(ToString(answer(n, AdFormat::Banner)));
        std::string out;
        for (int f = 0; f < kAdFormats; ++f)
            out += (f ? " " : "") + std::string(ToString(AdFormat(f))) + "=" +
                   ToString(answers_[static_cast<int>(n)][f]);
        return out;
    };
    std::string p = describe(AdNetworkId::Primary), s = describe(AdNetworkId::Secondary);
    return p == s ? p : "primary " + p + ", secondary " + s;
}

std::string AdSimulator::CycleAnswers() {
    AdAnswer now = answer(AdNetworkId::Primary, AdFormat::Interstitial);
    // The cycle is Fill, NoFill, Fail, then Fill again; any other answer also goes to Fill. Only
    // the primary interstitial answer is read, but the result overwrites every format on both
    // networks.
    AdAnswer next = now == AdAnswer::Fill     ? AdAnswer::NoFill
                    : now == AdAnswer::NoFill ? AdAnswer::Fail
                                              : AdAnswer::Fill;
    SetAnswer(next);
    std::string text = std::string("Ad networks: ") + ToString(next);
    Notice(text);
    return text;
}

namespace {
bool CountsForCap(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::AppOpen; }
}  // namespace

bool AdSimulator::Capped(AdFormat format) const {
    // Interstitial and app open share one timestamp, so showing either holds back both. With a cap
    // of 30 and a show at 100, a request at 129 is capped and one at 130 is not. A cap of zero or
    // less turns the rule off.
    return CountsForCap(format) && fullScreenCapSeconds > 0 && now_ - lastCappedShowAt_ < fullScreenCapSeconds;
}

void AdSimulator::NoteShown(AdFormat format) {
    if (CountsForCap(format)) lastCappedShowAt_ = now_;
}

void AdSimulator::Notice(const std::string& text, double seconds) {
    notice_ = text;
    noticeUntil_ = now_ + seconds;
}

AdScreen* AdSimulator::showing() const {
    // Newest first, passing over screens that are gone or already asked to close. The pointer
    // returned does not keep the screen alive.
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        if (auto s = it->lock(); s && !s->closeRequested()) return s.get();
    return nullptr;
}

void AdSimulator::Later(std::function<void()> fn) {
    // The frame number is stored with the due time so that even with zero latency the reply comes
    // in a later frame, not inside the call that asked.
    pending_.push_back({now_ + std::max(0.0, latency), world_.time().frameCount, std::move(fn)});
}

void AdSimulator::Soon(std::function<void()> fn) {
    pending_.push_back({now_, world_.time().frameCount, std::move(fn)});
}

void AdSimulator::OpenScreen(std::shared_ptr<AdScreen> screen) {
    std::erase_if(screens_, [](const std::weak_ptr<AdScreen>& s) { return s.expired(); });
    // The weak reference must be taken before the move below leaves the pointer empty.
    screens_.push_back(screen);
    world_.Service<SdkOverlays>().Open(std::move(screen));
}

void AdSimulator::AddStrip(std::weak_ptr<BannerStrip> strip) {
    std::erase_if(strips_, [](const std::weak_ptr<BannerStrip>& s) { return s.expired(); });
    strips_.push_back(std::move(strip));
}

void AdSimulator::Run(Phase phase, World& world) {
    if (phase != Phase::Input) return;
    now_ += world.time().unscaledDeltaTime;
    uint64_t frame = world.time().frameCount;
    // Due answers, in the order asked; an answer may ask again (it waits).
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The small slack absorbs rounding in the summed clock. A request made in frame 7 can run
        // in frame 8 at the earliest.
        if (it->afterFrame < frame && it->due <= now_ + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Called only after the walk over pending_ has ended, because a reply that queues another
    // would invalidate the iterator.
    for (Pending& p : due) p.fn();
}

Rect BannerRectOnScreen(AdPosition position, float w, float h, int screenWidth, int screenHeight, Rect safe) {
    float W = float(screenWidth), H = float(screenHeight);
    // The safe area is measured from the bottom of the screen, the result from the top. With H
    // 1920, safe.y 60 and safe height 1760, top is 100 and bottom is 60, so a bottom banner 150
    // high starts at 1710.
    float top = H - (safe.y + safe.height), bottom = safe.y, left = safe.x, right = W - (safe.x + safe.width);
    float cx = std::floor((W - w) / 2);
    switch (position) {
        case AdPosition::Top: return {cx, top, w, h};
        case AdPosition::Bottom: return {cx, H - h - bottom, w, h};
        case AdPosition::TopLeft: return {left, top, w, h};
        case AdPosition::TopRight: return {W - w - right, top, w, h};
        case AdPosition::BottomLeft: return {left, H - h - bottom, w, h};
        case AdPosition::BottomRight: return {W - w - right, H - h - bottom, w, h};
        // The centre position ignores the safe area; rounding down keeps the offset on whole
        // pixels.
        case AdPosition::Center: return {cx, std::floor((H - h) / 2), w, h};
    }
    return {cx, top, w, h};
}

void AdSimulator::DrawBanners(DrawContext& ctx) {
    bool noticeShown = now_ < noticeUntil_ && !notice_.empty();
    std::vector<std::shared_ptr<BannerStrip>> visible;
    // The locked pointers keep each strip alive until drawing is done.
    for (auto& weak : strips_)
        if (auto s = weak.lock(); s && s->StripVisible()) visible.push_back(s);
    if (visible.empty() && !noticeShown) return;
    OverlayPainter p(ctx);
    gui_.RunPass(ctx, [&] {
        for (auto& s : visible) {
            Rect r = s->StripRect();
            p.Fill(r, {0.96f, 0.93f, 0.72f, 1});
            p.Outline(r, {0.35f, 0.3f, 0.1f, 1}, 2);
            // Three tenths of the strip's height, limited by the screen's width and at least 10: a
            // strip 150 high on a 1080 wide screen gets min(45, 36) = 36.
            int font = std::max(10, std::min(int(r.height * 0.3f), int(ctx.width() / 30)));
            p.Label(r, s->StripLabel(),
                    {.fontSize = font,
                     .bold = true,
                     .textColor = {0.25f, 0.2f, 0.05f, 1},
                     .alignment = TextAnchor::MiddleCenter});
        }
        // Drawn after the strips so that the notice lies on top of them.
        if (noticeShown) {
            float W = float(ctx.width());
            Rect box{W * 0.1f, float(ctx.height()) * 0.45f, W * 0.8f, W * 0.1f};
            p.Fill(box, {0, 0, 0, 0.75f});
            p.Label(box, notice_,
                    {.fontSize = int(W / 24),
                     .bold = true,
                     .textColor = Color::white(),
                     .alignment = TextAnchor::MiddleCenter});
        }
    });
}

}  // namespace engine
