// The game's icon for a phone's home screen and a browser tab: a decorated
// case on the game's pink-to-lilac ground. A maskable icon keeps the case in
// the middle circle that every launcher's mask leaves whole.
#pragma once

typedef struct _cairo cairo_t;

namespace content::art {

// Draws the icon over the whole size x size square of cr.
void DrawAppIcon(cairo_t* cr, int size, bool maskable);

}  // namespace content::art
