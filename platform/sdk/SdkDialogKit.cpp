/*
 * Stateless drawing helpers: each call goes straight to the painter it is given and nothing is
 * kept, so Sheet has to come before the text and buttons that lie on its card.
 */
#include "platform/sdk/SdkDialogKit.h"

#include <algorithm>

#include "platform/sdk/overlay/OverlayPainter.h"

namespace engine::dialog {

int FontFor(const OverlayPainter& p, float shareOfWidth) {
    // Cuts to whole pixels and never goes below 10: a 1080 wide screen with a share of 0.036 gives
    // 38.
    return std::max(10, static_cast<int>(static_cast<float>(p.width()) * shareOfWidth));
}

void Sheet(OverlayPainter& p, Rect card) {
    p.Fill({0, 0, float(p.width()), float(p.height())}, {0, 0, 0, 0.55f});
    p.Fill(card, kCard);
}

void Button(OverlayPainter& p, Rect box, const std::string& label, bool primary) {
    // Without the fill the border alone marks the button: 4% of its height but at least 2 pixels,
    // so a box 100 high gets 4.
    if (primary) p.Fill(box, kAccent);
    else
        p.Outline(box, kAccent, std::max(2.0f, box.height * 0.04f));
    p.Label(box, label,
            {.fontSize = FontFor(p, 0.036f),
             .bold = true,
             .textColor = primary ? kCard : kAccent,
             .alignment = TextAnchor::MiddleCenter});
}

void Title(OverlayPainter& p, Rect box, const std::string& text) {
    p.Label(box, text,
            {.fontSize = FontFor(p, 0.05f),
             .bold = true,
             .textColor = kInk,
             .alignment = TextAnchor::MiddleCenter,
             .wordWrap = true});
}

void Body(OverlayPainter& p, Rect box, const std::string& text, Color colour, TextAnchor alignment) {
    p.Label(box, text, {.fontSize = FontFor(p, 0.034f), .textColor = colour, .alignment = alignment, .wordWrap = true});
}

}  // namespace engine::dialog
