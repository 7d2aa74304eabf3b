// The decorations laid over a case, as designs that fill a frame of any size
// (0, 0)-(size) of the current user space. Case layer images clip them to a
// case; item thumbnails clip them to a swatch. Designs are deterministic.
#pragma once
#include <string>

#include "content/art/ArtCounts.h"
#include "platform/core/Math.h"

typedef struct _cairo cairo_t;

namespace content::art {

void DrawSolidDesign(cairo_t* cr, int index, engine::Vector2 size);
void DrawGlitterDesign(cairo_t* cr, int index, engine::Vector2 size);
void DrawMixColorDesign(cairo_t* cr, int index, engine::Vector2 size);
void DrawArtDesign(cairo_t* cr, int index, engine::Vector2 size);
// Patterns: the loose decal as dropped, and the same motifs engraved.
void DrawPatternDesign(cairo_t* cr, int index, engine::Vector2 size, bool burnt);
void DrawTextureDesign(cairo_t* cr, int index, engine::Vector2 size);

// Any kind by its LayerKind; an index outside the kind's count is logged and
// draws its first design.
void DrawDesign(cairo_t* cr, LayerKind kind, int index, engine::Vector2 size);
std::string DesignName(LayerKind kind, int index);

// The paint colour of each solid item (also the spray's particle colour).
engine::Color SolidColorOf(int index);
// Main colours of a glitter or mixed item, for tools that show it.
engine::Color GlitterColorOf(int index, int shade);  // shade 0 light, 1 deep
engine::Color MixColorOf(int index, int stop);       // stop 0..2 along the blend

}  // namespace content::art
