// How every scene meets screens of other shapes than 9:16: the camera keeps
// the 11.25 x 20 unit reference view and the canvas the 1080 x 1920 reference
// area wholly in view, centred in the safe area, and the scene's own art
// (backdrops, bars, dimmers) runs out to the screen's edges around them.
#pragma once
#include <string>

#include "content/art/ArtCounts.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ReachScreenEdges.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace content {

inline constexpr engine::Vector2 kReferenceCanvas{1080, 1920};
inline constexpr engine::Vector2 kReferenceView{kReferenceCanvas.x / kCanvasUnitsPerWorldUnit,
                                                kReferenceCanvas.y / kCanvasUnitsPerWorldUnit};

// The scene's "Main Camera" at the origin, framing the reference view.
engine::Camera& MakeSceneCamera(engine::World& world, engine::Color background);

// A root canvas laid out in the safe area, the reference area wholly in it.
engine::CanvasProps FittedCanvas(int sortingOrder = 0);

// A 9:16 UI picture shown as the world's backdrop at the origin: the whole
// texture it lies in (with the margin some backdrops are drawn with), scaled
// so the picture is the reference view's height, and running on, mirrored,
// wherever the camera shows more still.
engine::GameObject& WorldBackdrop(engine::World& world, const std::string& name,
                                  const engine::AssetRef<engine::Sprite>& picture, int sortingOrder);

// A UI element (a bar, a strip, a dimmer) that runs out to the screen's edges
// on the given sides: across the canvas first, then past the safe area.
void ReachEdges(engine::GameObject& element, engine::ReachScreenEdgesProps sides = {});
// The same for an element anchored to a horizontal band of its parent: it
// spans the parent's whole width (keeping its height and offset).
void SpanWidth(engine::GameObject& element, engine::ReachScreenEdgesProps sides = {.bottom = false, .top = false});

}  // namespace content
