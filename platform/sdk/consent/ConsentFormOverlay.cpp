/*
 * Draws the consent form and turns clicks into button presses. It keeps no state of its own: the
 * page and the draft choices are read from the simulator at each draw and click, so a press shows
 * in the next drawing. Draw and Click both take their rectangles from Buttons, which keeps what is
 * seen and what can be hit the same.
 */
#include "platform/sdk/consent/ConsentFormOverlay.h"

#include "platform/core/World.h"
#include "platform/sdk/SdkDialogKit.h"
#include "platform/sdk/overlay/OverlayPainter.h"

namespace engine {

// Fractions of the screen: on 1000 by 2000 the card starts at (70, 500) and measures 860 by 1000.
Rect ConsentFormOverlay::Card(float w, float h) { return {w * 0.07f, h * 0.25f, w * 0.86f, h * 0.5f}; }

// A page that is neither Main nor Manage has no buttons, so clicks do nothing there.
std::vector<std::pair<ConsentButton, Rect>> ConsentFormOverlay::Buttons(ConsentPage page, float w, float h) {
    const Rect c = Card(w, h);
    const float bw = c.width * 0.84f, bh = h * 0.055f, bx = c.x + (c.width - bw) / 2;
    // Counts in button heights from the card's bottom edge to the button's top. With h = 2000 a
    // button is 110 high and the card ends at 1500, so row(1.5) starts at 1335 and row(2.8) at
    // 1192, leaving a gap of 33.
    auto row = [&](float fromBottom) { return Rect{bx, c.y + c.height - fromBottom * bh, bw, bh}; };
    if (page == ConsentPage::Main)
        return {{ConsentButton::Consent, row(4.1f)},
                {ConsentButton::DoNotConsent, row(2.8f)},
                {ConsentButton::ManageOptions, row(1.5f)}};
    if (page == ConsentPage::Manage) {
        const float sw = c.width * 0.2f;
        // The right edge sits at 92% of the card's width, in line with the 8% padding that Draw
        // gives the text.
        auto toggle = [&](float y) { return Rect{c.x + c.width * 0.92f - sw, c.y + c.height * y, sw, bh * 0.8f}; };
        return {{ConsentButton::TogglePersonalisedAds, toggle(0.30f)},
                {ConsentButton::ToggleMeasurement, toggle(0.48f)},
                {ConsentButton::Confirm, row(2.8f)},
                {ConsentButton::Back, row(1.5f)}};
    }
    return {};
}

void ConsentFormOverlay::Draw(OverlayPainter& p) {
    const float w = float(p.width()), h = float(p.height());
    const Rect c = Card(w, h);
    dialog::Sheet(p, c);
    const float pad = c.width * 0.08f;
    const Rect text{c.x + pad, c.y + c.height * 0.25f, c.width - 2 * pad, c.height * 0.3f};
    if (sdk_.page() == ConsentPage::Main) {
        dialog::Title(p, {c.x + pad, c.y + c.height * 0.04f, c.width - 2 * pad, c.height * 0.18f},
                      "This game asks for your consent");
        dialog::Body(p, text,
                     "We and our partners use your data to show you personalised adverts and to measure how they "
                     "perform. You can change your choices at any time in the game's settings.");
    } else {
        dialog::Title(p, {c.x + pad, c.y + c.height * 0.04f, c.width - 2 * pad, c.height * 0.14f},
                      "Manage your choices");
        const ConsentChoices& d = sdk_.draft();
        const std::pair<const char*, bool> purposes[] = {{"Personalised adverts", d.personalisedAds},
                                                         {"Advert measurement", d.measurement}};
        // These heights must match the ones given to the toggles in Buttons, or the labels drift
        // away from their switches.
        const float rows[] = {0.30f, 0.48f};
        for (int i = 0; i < 2; ++i) {
            dialog::Body(p, {c.x + pad, c.y + c.height * rows[i], c.width * 0.55f, h * 0.05f}, purposes[i].first,
                         dialog::kInk);
            p.Fill({c.x + pad, c.y + c.height * (rows[i] + 0.12f), c.width - 2 * pad, 2}, dialog::kLine);
        }
    }
    for (auto& [button, box] : Buttons(sdk_.page(), w, h)) {
        const bool on = button == ConsentButton::TogglePersonalisedAds ? sdk_.draft().personalisedAds
                        : button == ConsentButton::ToggleMeasurement   ? sdk_.draft().measurement
                                                                       : false;
        // A switch shows its state, since its name is already drawn beside it; other buttons show
        // their own label, with Consent and Confirm highlighted.
        const bool isToggle = button == ConsentButton::TogglePersonalisedAds ||
                              button == ConsentButton::ToggleMeasurement;
        if (isToggle) dialog::Button(p, box, on ? "On" : "Off", on);
        else
            dialog::Button(p, box, ToString(button),
                           button == ConsentButton::Consent || button == ConsentButton::Confirm);
    }
}

void ConsentFormOverlay::Click(Vector2 at) {
    const Screen& screen = world_.screen();
    // Returns straight after the press, because an answer closes this overlay and drops the
    // simulator's pointer to it. A click outside the buttons is ignored and the form stays open.
    for (auto& [button, box] : Buttons(sdk_.page(), float(screen.width), float(screen.height)))
        if (box.Contains(at)) return sdk_.Press(button);
}

}  // namespace engine
