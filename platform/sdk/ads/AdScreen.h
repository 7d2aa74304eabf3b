// A full-screen test advert of a simulated network, as an SdkOverlay: a
// clearly labelled "Test ad" page with a "Learn more" area that counts as a
// click on the advert, a countdown for rewarded adverts and a close button
// that appears when the rules allow (interstitial and app open after
// closableAfter seconds; rewarded at once, so it can be closed early).
// Headless runs and automation drive it with Finish, Skip, PressClose and
// PressLearnMore.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/sdk/ads/AdTypes.h"
#include "platform/sdk/overlay/SdkOverlay.h"

namespace engine {

class AdScreen : public SdkOverlay {
public:
    struct Desc {
        std::string network;  // "Primary network", "Secondary network"
        AdFormat format = AdFormat::Interstitial;
        std::string unit;          // unit or placement shown in small print
        double rewardSeconds = 0;  // 0: not rewarded
        double closableAfter = 0;
    };
    explicit AdScreen(Desc desc);

    std::function<void()> onClicked;
    std::function<void()> onRewardEarned;          // when the countdown runs out
    std::function<void(bool completed)> onClosed;  // completed: watched to its end

    const Desc& desc() const { return desc_; }
    double elapsed() const { return elapsed_; }
    bool closable() const { return elapsed_ + 1e-9 >= desc_.closableAfter; }
    bool rewarded() const { return desc_.rewardSeconds > 0; }
    bool earned() const { return earned_; }
    double secondsLeft() const;

    // Watched to the end: the reward (if any) is earned, then it closes.
    void Finish();
    // Closed before its end, whatever the close rules say.
    void Skip();
    // The close button; false while it is not shown.
    bool PressClose();
    void PressLearnMore();

    void Tick(double realSeconds) override;
    void Click(Vector2 at) override;
    void Draw(OverlayPainter& painter) override;
    void OnClosed() override;

    // Button boxes for a screen of w x h overlay pixels.
    static Rect CloseBox(int w, int h);
    static Rect LearnMoreBox(int w, int h);

private:
    void Earn();

    Desc desc_;
    double elapsed_ = 0;
    bool earned_ = false;
    int lastWidth_ = 1080, lastHeight_ = 1920;
};

}  // namespace engine
