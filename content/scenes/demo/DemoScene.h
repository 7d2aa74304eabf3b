// "Demo": a small scene that shows the engine at work in both front ends: a
// workbench board, a phone case that can be dragged, sparkles, a button with
// a label and a click, and a progress ring that fills.
#pragma once

namespace engine {
class World;
}

namespace content {

void BuildDemoScene(engine::World& world);

}  // namespace content
