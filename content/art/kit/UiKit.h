// The interface's building blocks in one consistent look: chunky glossy
// buttons with a darker lip and a soft shadow, cream panels with a coloured
// border, pills, coins, ribbons.
#pragma once
#include <string>

#include "content/art/kit/CairoKit.h"
#include "content/art/kit/Glyphs.h"

namespace content::art {

// A round button face (shadow, lip, body, gloss) of radius r centred on c.
void RoundButton(cairo_t* cr, engine::Vector2 c, float r, engine::Color base);
// A round button with a white glyph on it.
void GlyphButton(cairo_t* cr, engine::Vector2 c, float r, engine::Color base, Glyph g);
// A rounded button face filling rect (the lip and shadow inside rect).
void PillButton(cairo_t* cr, engine::Rect rect, float radius, engine::Color base);
// A white label with a dark outline, centred in rect.
void ButtonLabel(cairo_t* cr, engine::Rect rect, const std::string& text, engine::Color outline, float size);
// A popup panel: soft shadow, coloured border, cream face.
void PanelFace(cairo_t* cr, engine::Rect rect, float radius, engine::Color border);
// A gold coin with a star.
void Coin(cairo_t* cr, engine::Vector2 c, float r);
// A glossy red heart.
void GlossyHeart(cairo_t* cr, engine::Vector2 c, float size, engine::Color colour);
// A ribbon banner across rect with folded ends.
void Ribbon(cairo_t* cr, engine::Rect rect, engine::Color colour);
// A glyph with a soft drop shadow in the given colour.
void ShadowedGlyph(cairo_t* cr, Glyph g, engine::Vector2 c, float size, engine::Color colour);

}  // namespace content::art
