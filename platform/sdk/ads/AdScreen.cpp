/*
 * Runs one simulated full-screen advert until it closes. Tick adds up the time shown, and that one
 * total drives the reward countdown, the close button and the texts Draw writes. Clicks are tested
 * against the boxes of the last drawn size and end in the same PressClose and PressLearnMore that
 * automation calls. The reward has to be settled before the close is requested, because OnClosed
 * reads it to report completion.
 */
#include "platform/sdk/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/sdk/overlay/OverlayPainter.h"

namespace engine {

AdScreen::AdScreen(Desc desc) : desc_(std::move(desc)) {}

double AdScreen::secondsLeft() const { return std::max(0.0, desc_.rewardSeconds - elapsed_); }

void AdScreen::Earn() {
    // The flag is set before the callback, so the reward is reported at most once even if the
    // handler leads back here.
    if (earned_ || !rewarded()) return;
    earned_ = true;
    if (onRewardEarned) onRewardEarned();
}

void AdScreen::Tick(double s) {
    if (closeRequested()) return;
    elapsed_ += s;
    // The 1e-9 absorbs rounding in the summed frame times, so a 5 second countdown needs no extra
    // frame when the sum lands just under 5.
    if (rewarded() && elapsed_ + 1e-9 >= desc_.rewardSeconds) Earn();
}

void AdScreen::Finish() {
    if (closeRequested()) return;
    // Moves the clock to the later of both limits, so secondsLeft gives 0 and closable holds; max
    // never turns it back.
    elapsed_ = std::max({elapsed_, desc_.rewardSeconds, desc_.closableAfter});
    Earn();
    Close();
}

void AdScreen::Skip() { Close(); }

bool AdScreen::PressClose() {
    if (closeRequested() || !closable()) return false;
    Close();
    return true;
}

void AdScreen::PressLearnMore() {
    if (!closeRequested() && onClicked) onClicked();
}

Rect AdScreen::CloseBox(int w, int h) {
    // 11% of the width, at least 40 pixels: a width of 1080 gives a side of 118.8 and a left edge
    // at 918.
    float side = std::max(40.0f, w * 0.11f);
    return {w - side - w * 0.04f, h * 0.03f, side, side};
}

Rect AdScreen::LearnMoreBox(int w, int h) { return {w * 0.2f, h * 0.74f, w * 0.6f, h * 0.08f}; }

void AdScreen::Click(Vector2 at) {
    // The boxes depend on the screen; the last drawn size is the one the player saw.
    int w = lastWidth_, h = lastHeight_;
    // A hit here ends the click even when PressClose refuses, so a press on the countdown goes no
    // further.
    if (CloseBox(w, h).Contains(at)) {
        PressClose();
        return;
    }
    if (LearnMoreBox(w, h).Contains(at)) PressLearnMore();
}

void AdScreen::OnClosed() {
    // An advert without a reward counts as completed even after Skip; a rewarded one only if the
    // reward was earned.
    bool completed = rewarded() ? earned_ : true;
    if (onClosed) onClosed(completed);
}

namespace {
const char* FormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial: return "Interstitial advert";
        case AdFormat::Rewarded: return "Rewarded advert";
        case AdFormat::AppOpen: return "App open advert";
        case AdFormat::Banner: return "Banner";
    }
    return "";
}
}  // namespace

void AdScreen::Draw(OverlayPainter& p) {
    int w = p.width(), h = p.height();
    lastWidth_ = w;
    lastHeight_ = h;
    float W = float(w), H = float(h);
    float unit = W / 20;
    Color white = Color::white(), ink{0.1f, 0.1f, 0.14f, 1};
    p.Fill({0, 0, W, H}, {0.08f, 0.08f, 0.11f, 1});

    GUIStyle title{
        .fontSize = int(unit * 1.6f), .bold = true, .textColor = white, .alignment = TextAnchor::MiddleCenter};
    p.Label({0, H * 0.1f, W, unit * 2.5f}, "Test ad", title);

    // rfind from position 0 can match only at the start, which makes this a prefix test.
    bool primary = desc_.network.rfind("Primary", 0) == 0;
    Color card = primary ? Color{0.22f, 0.45f, 0.85f, 1} : Color{0.9f, 0.5f, 0.2f, 1};
    Rect cardBox{W * 0.1f, H * 0.25f, W * 0.8f, H * 0.33f};
    p.Fill(cardBox, card);
    p.Outline(cardBox, white, std::max(2.0f, unit * 0.15f));
    GUIStyle big{.fontSize = int(unit * 1.1f), .bold = true, .textColor = white, .alignment = TextAnchor::MiddleCenter};
    GUIStyle small{.fontSize = int(unit * 0.6f), .textColor = white, .alignment = TextAnchor::MiddleCenter};
    p.Label({cardBox.x, cardBox.y + cardBox.height * 0.15f, cardBox.width, unit * 1.8f}, desc_.network, big);
    p.Label({cardBox.x, cardBox.y + cardBox.height * 0.45f, cardBox.width, unit * 1.8f}, FormatName(desc_.format), big);
    p.Label({cardBox.x, cardBox.y + cardBox.height * 0.75f, cardBox.width, unit}, desc_.unit, small);

    GUIStyle note{.fontSize = int(unit * 0.9f), .textColor = white, .alignment = TextAnchor::MiddleCenter};
    if (rewarded()) {
        // Rounds up, so 4.2 seconds left reads 5, and 0 is not shown while the reward is still
        // open.
        std::string text = earned_ ? "Reward earned"
                                   : "Reward in " + std::to_string(int(std::ceil(secondsLeft() - 1e-9))) + " s";
        p.Label({0, H * 0.62f, W, unit * 1.5f}, text, note);
    }

    Rect more = LearnMoreBox(w, h);
    p.Fill(more, white);
    GUIStyle button{
        .fontSize = int(unit * 0.9f), .bold = true, .textColor = ink, .alignment = TextAnchor::MiddleCenter};
    p.Label(more, "Learn more", button);

    Rect close = CloseBox(w, h);
    if (closable()) {
        p.Fill(close, {1, 1, 1, 0.9f});
        p.Label(close, "X", button);
    } else {
        int left = int(std::ceil(desc_.closableAfter - elapsed_ - 1e-9));
        GUIStyle wait{.fontSize = int(unit * 0.7f), .textColor = white, .alignment = TextAnchor::MiddleCenter};
        p.Label(close, std::to_string(left), wait);
    }
}

}  // namespace engine
