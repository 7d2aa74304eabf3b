// Draws the UI through the compositor's overlay passes: first every canvas
// (controls' tints and slider visuals brought up to date, then the graphics
// in canvas order), then the immediate GUI pass (OnGUI). Both lie over the
// world; overlays that must cover the UI take an order above kGUIPassOrder.
#pragma once
#include "platform/core/System.h"
#include "platform/ui/GUI.h"

namespace engine {

class DrawContext;
class World;

class UIRenderer : public System {
public:
    static constexpr int kCanvasPassOrder = 100;
    static constexpr int kGUIPassOrder = 200;

    explicit UIRenderer(World& world);

    void DrawCanvases(DrawContext& ctx);
    ImmediateGUI& gui() { return gui_; }

private:
    World& world_;
    ImmediateGUI gui_;
};

}  // namespace engine
