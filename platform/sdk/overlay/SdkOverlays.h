// The stack of SdkOverlay screens that outside services put over the game
// (see SdkOverlay.h for what an overlay is). One per World:
//
//   auto card = std::make_shared<MyCard>();
//   world.Service<engine::SdkOverlays>().Open(card);
//   ... card->Close();   // gone at the start of the next frame
//
// Each frame, in Phase::Input after the input is sampled: the clicks taken
// since the last frame go to the top overlay, every overlay ticks with the
// real frame time, then closed overlays are removed (OnClosed). The first
// overlay to open covers the application (focus lost) and captures the
// pointer; when the last one goes, focus and pointer return to the game.
// Drawing is an overlay pass of the compositor above the GUI pass, so only
// the parts of the frame that change are drawn again.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/ui/GUI.h"

namespace engine {

class DrawContext;
class SdkOverlay;
class World;

class SdkOverlays : public System {
public:
    // Above the UI canvas (100), the GUI pass (200) and the ad banners (500).
    static constexpr int kPassOrder = 1000;

    explicit SdkOverlays(World& world);

    // Puts an overlay on top. Opening the same overlay twice does nothing.
    void Open(std::shared_ptr<SdkOverlay> overlay);
    // Removes every overlay at once (OnClosed for each, newest first).
    void CloseAll();

    bool anyOpen() const { return !open_.empty(); }
    int count() const { return static_cast<int>(open_.size()); }
    // The top overlay, or null.
    SdkOverlay* top() const { return open_.empty() ? nullptr : open_.back().get(); }
    const std::vector<std::shared_ptr<SdkOverlay>>& open() const { return open_; }

    // A click in overlay pixels for the top overlay, as if the player made it
    // (tests, automation); delivered with the next frame's clicks.
    void Click(Vector2 overlayPoint);

    void Run(Phase phase, World& world) override;

private:
    void Draw(DrawContext& ctx);
    void RemoveClosed();
    void UpdateCover();

    World& world_;
    std::vector<std::shared_ptr<SdkOverlay>> open_;
    std::vector<Vector2> clicks_;
    ImmediateGUI gui_;
    bool covering_ = false;
};

}  // namespace engine
