// A screen that an outside service (an ad network, the consent form, the
// review card) puts over the game, like a phone's advert or system sheet.
//
// Open one with SdkOverlays (world.Service<engine::SdkOverlays>().Open(o)).
// While any overlay is open the game has no application focus
// (OnApplicationFocus(false) on every component) and gets no pointer input;
// closing the last one gives both back. Overlays are drawn over the game's
// whole composed frame (after the immediate GUI pass), in both front ends and
// in screenshots, the newest on top; only the top one takes clicks.
//
// Coordinates are overlay pixels: the screen's pixels with the origin at the
// top-left corner and y downwards (as the GUI pass uses them).
//
//   class Card : public engine::SdkOverlay {
//       void Draw(engine::OverlayPainter& p) override {
//           p.Fill({0, 0, float(p.width()), float(p.height())}, {0, 0, 0, 0.6f});
//           p.Label({100, 400, 880, 80}, "Hello", {.fontSize = 48});
//       }
//       void Click(engine::Vector2 at) override { if (okBox.Contains(at)) Close(); }
//   };
#pragma once
#include "platform/core/Math.h"

namespace engine {

class OverlayPainter;

class SdkOverlay {
public:
    virtual ~SdkOverlay() = default;

    // Every frame while open, with the real seconds since the last frame
    // (the game's time scale does not slow an overlay down).
    virtual void Tick(double /*realSeconds*/) {}
    // A click (press and release) on the top overlay, in overlay pixels.
    virtual void Click(Vector2 /*at*/) {}
    // Draws the overlay; called in every composed frame while it is open.
    virtual void Draw(OverlayPainter& painter) = 0;
    // Once, when the service takes the closed overlay off the screen (at the
    // start of the next frame, or at once for SdkOverlays::CloseAll), before
    // the game gets its focus back.
    virtual void OnClosed() {}

    // Asks for the overlay to go; it is removed at the start of the next frame.
    void Close() { closeRequested_ = true; }
    bool closeRequested() const { return closeRequested_; }

private:
    bool closeRequested_ = false;
};

}  // namespace engine
