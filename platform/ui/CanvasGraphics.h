// The order in which the UI is drawn and hit: root canvases by sortingOrder
// (equal orders in creation order), each tree parent first and siblings in
// order, so later siblings lie on top. Masks (RectMask2D) clip what lies under
// them, for drawing and for hits alike.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Graphic;
class World;

struct CanvasDrawItem {
    Graphic* graphic;
    std::optional<Rect> clip;  // screen rectangle
};

// Every enabled graphic of the active root canvases, first drawn first.
std::vector<CanvasDrawItem> CollectCanvasGraphics(const World& world);

// The topmost raycast target under a screen point (origin bottom-left), or null.
Graphic* RaycastTopmost(const World& world, Vector2 screenPoint);

}  // namespace engine
