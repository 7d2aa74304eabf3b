// "CanvasDemo": one blank case with a colour layer canvas over it, ready to be
// painted with the mouse (or a finger as the primary pointer). The layer is
// invisible at first; every stroke reveals it, inside the case outline only.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildCanvasDemoScene(engine::World& world);

}  // namespace content
