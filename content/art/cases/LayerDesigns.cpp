/*
 * Routes a layer kind and item number to the function that paints it, and supplies the words for
 * both. DrawDesign checks the number first, falls back to item 0 after a log entry, then hands the
 * caller's context and frame size to one painter. DesignName applies the same limits but answers
 * quietly with a question mark. The kind's numeric value picks the row of names, so kinds, counts
 * and the name table must change together.
 */
#include "content/art/cases/LayerDesigns.h"

#include <array>

#include "platform/core/Log.h"

namespace content {

const char* LayerKindName(LayerKind kind) {
    // With no default here, a compiler can warn about a new kind without a case; the final return
    // covers values outside the enumerators.
    switch (kind) {
        case LayerKind::Solid: return "solid";
        case LayerKind::Glitter: return "glitter";
        case LayerKind::MixColor: return "mixed";
        case LayerKind::Art: return "art";
        case LayerKind::PatternDropped: return "pattern";
        case LayerKind::PatternBurnt: return "pattern-burnt";
        case LayerKind::Texture: return "texture";
    }
    return "layer";
}

}  // namespace content

namespace content::art {

namespace {
// Columns follow item numbers. Shorter rows end in null pointers, so a kind's LayerCount must not
// exceed the names written in its row.
const std::array<std::array<const char*, 16>, kLayerKindCount> kNames = {{
    {"Cherry", "Tangerine", "Lemon", "Mint", "Sky", "Lavender", "Bubblegum", "Midnight", "Wine", "Peach", "Lime",
     "Emerald", "Cobalt", "Cream", "Slate", "Cocoa"},
    {"Gold", "Silver", "Rose", "Ocean", "Violet", "Holo", "Emerald", "Copper", "Ruby", "Starry Night"},
    {"Cotton Candy", "Sunset Ombre", "Ocean Marble", "Pastel Rainbow", "Tie-Dye", "Peach Marble", "Aurora", "Lava Lamp",
     "Watercolor", "Citrus Burst"},
    {"Flowers", "Sunset", "Galaxy", "Waves", "Hearts", "Leopard", "Mountains", "Citrus", "Rainbow Sky", "Checkers"},
    {"Stars", "Hearts", "Daisies", "Polka Dots", "Zigzag", "Butterflies", "Moons", "Diamonds", "Bolts", "Raindrops"},
    {"Stars", "Hearts", "Daisies", "Polka Dots", "Zigzag", "Butterflies", "Moons", "Diamonds", "Bolts", "Raindrops"},
    {"Denim", "Marble", "Carbon", "Wood", "Leather", "Snake", "Terrazzo", "Knit", "Tartan", "Camo"},
}};

bool InRange(LayerKind kind, int index) {
    if (index >= 0 && index < LayerCount(kind)) return true;
    engine::Log::Error(std::string("There is no ") + LayerKindName(kind) + " item " + std::to_string(index) +
                       "; using item 0");
    return false;
}
}  // namespace

void DrawDesign(cairo_t* cr, LayerKind kind, int index, engine::Vector2 size) {
    if (!InRange(kind, index)) index = 0;
    switch (kind) {
        case LayerKind::Solid: return DrawSolidDesign(cr, index, size);
        case LayerKind::Glitter: return DrawGlitterDesign(cr, index, size);
        case LayerKind::MixColor: return DrawMixColorDesign(cr, index, size);
        case LayerKind::Art: return DrawArtDesign(cr, index, size);
        case LayerKind::PatternDropped: return DrawPatternDesign(cr, index, size, false);
        case LayerKind::PatternBurnt: return DrawPatternDesign(cr, index, size, true);
        case LayerKind::Texture: return DrawTextureDesign(cr, index, size);
    }
}

std::string DesignName(LayerKind kind, int index) {
    // Must precede the lookup, since building a std::string from a null entry is undefined.
    if (index < 0 || index >= LayerCount(kind)) return "?";
    return kNames[size_t(kind)][size_t(index)];
}

}  // namespace content::art
