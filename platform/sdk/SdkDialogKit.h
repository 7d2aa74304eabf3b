// The plain look of the system sheets the consent form and the review card
// are drawn in: a dimmed game behind a white card, flat buttons, grey text.
// Sizes follow the screen's width so the sheets read alike on every screen.
#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class OverlayPainter;

namespace dialog {

inline constexpr Color kInk{0.13f, 0.13f, 0.15f, 1};
inline constexpr Color kMuted{0.38f, 0.39f, 0.42f, 1};
inline constexpr Color kAccent{0.10f, 0.45f, 0.91f, 1};
inline constexpr Color kCard{1, 1, 1, 1};
inline constexpr Color kLine{0.85f, 0.86f, 0.88f, 1};

// The screen dimmed behind the card, then the card itself.
void Sheet(OverlayPainter& p, Rect card);
// A filled button (primary) or an outlined one, its label centred.
void Button(OverlayPainter& p, Rect box, const std::string& label, bool primary);
// Text in the card: a title, or wrapped body text.
void Title(OverlayPainter& p, Rect box, const std::string& text);
void Body(OverlayPainter& p, Rect box, const std::string& text, Color colour = kMuted,
          TextAnchor alignment = TextAnchor::UpperLeft);
// A font size in pixels for a share of the screen's width.
int FontFor(const OverlayPainter& p, float shareOfWidth);

}  // namespace dialog
}  // namespace engine
