/*
 * Places the card and its buttons as fractions of the screen size, then draws and hit-tests from
 * the same button list, so what is seen and what can be clicked stay together. It keeps no rating
 * of its own: each draw reads the stars from the simulator, and each hit goes to its Press, which
 * decides what happens.
 */
#include "platform/sdk/review/ReviewCardOverlay.h"

#include "platform/core/World.h"
#include "platform/sdk/SdkDialogKit.h"
#include "platform/sdk/overlay/OverlayPainter.h"

namespace engine {

// The two height fractions add up to 1, which puts the sheet's lower edge on the screen's; change
// them together.
Rect ReviewCardOverlay::Card(float w, float h) { return {0, h * 0.62f, w, h * 0.38f}; }

std::vector<std::pair<ReviewButton, Rect>> ReviewCardOverlay::Buttons(float w, float h) {
    const Rect c = Card(w, h);
    std::vector<std::pair<ReviewButton, Rect>> out;
    // row is the left margin that centres the stars: at width 1000, (1000 - 5 * 130 - 4 * 30) / 2
    // = 115.
    const float star = w * 0.13f, gap = w * 0.03f, row = (w - 5 * star - 4 * gap) / 2;
    // Counting up from Star1 needs the five star values to stay consecutive in ReviewButton.
    for (int i = 0; i < 5; ++i)
        out.push_back({static_cast<ReviewButton>(static_cast<int>(ReviewButton::Star1) + i),
                       {row + float(i) * (star + gap), c.y + c.height * 0.36f, star, star}});
    const float bw = w * 0.36f, bh = h * 0.055f, by = c.y + c.height * 0.74f;
    out.push_back({ReviewButton::NotNow, {w * 0.5f - gap - bw, by, bw, bh}});
    out.push_back({ReviewButton::Submit, {w * 0.5f + gap, by, bw, bh}});
    return out;
}

void ReviewCardOverlay::Draw(OverlayPainter& p) {
    const float w = float(p.width()), h = float(p.height());
    const Rect c = Card(w, h);
    dialog::Sheet(p, c);
    const float pad = w * 0.08f;
    dialog::Title(p, {pad, c.y + c.height * 0.05f, w - 2 * pad, c.height * 0.13f}, "Enjoying the game?");
    dialog::Body(p, {pad, c.y + c.height * 0.19f, w - 2 * pad, c.height * 0.14f}, "Tap a star to rate it on the store.",
                 dialog::kMuted, TextAnchor::UpperCenter);
    for (auto& [button, box] : Buttons(w, h)) {
        if (button == ReviewButton::NotNow) {
            dialog::Button(p, box, "Not now", false);
            continue;
        }
        if (button == ReviewButton::Submit) {
            // The flag follows the rule in Press, which ignores Submit while no star is picked.
            dialog::Button(p, box, "Submit", sdk_.stars() > 0);
            continue;
        }
        const int n = static_cast<int>(button) - static_cast<int>(ReviewButton::Star1) + 1;
        const bool lit = n <= sdk_.stars();
        p.Label(box, "\u2605",
                {.fontSize = static_cast<int>(box.height * 0.9f),
                 .textColor = lit ? Color{0.98f, 0.72f, 0.10f, 1} : dialog::kLine,
                 .alignment = TextAnchor::MiddleCenter});
    }
}

void ReviewCardOverlay::Click(Vector2 at) {
    const Screen& screen = world_.screen();
    // The boxes match the drawn ones only while the screen size equals the painter's. A click
    // outside them does nothing.
    for (auto& [button, box] : Buttons(float(screen.width), float(screen.height)))
        if (box.Contains(at)) return sdk_.Press(button);
}

}  // namespace engine
