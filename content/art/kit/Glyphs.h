// The interface's little pictures (arrows, tick, gear, speaker...), drawn
// flat in one colour into a square box, so a button can lay them on its face
// with a shadow beneath.
#pragma once
#include "platform/core/Math.h"

typedef struct _cairo cairo_t;

namespace content::art {

enum class Glyph {
    ArrowRight,
    ArrowLeft,
    Tick,
    Cross,
    Rotate,
    Home,
    Gear,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    VibrationOn,
    VibrationOff,
    Lock,
    Gift,
    Star,
    Grid,
    Shield,
    Play,
    Heart,
    ThumbsUp,
    Video,
    Pause,
    Calendar,
    Wifi,
    NoWifi,
    Gallery  // a framed picture: a mountain under the sun
};

// Draws glyph g centred on c, fitting a box size across.
void DrawGlyph(cairo_t* cr, Glyph g, engine::Vector2 c, float size, engine::Color colour);

}  // namespace content::art
