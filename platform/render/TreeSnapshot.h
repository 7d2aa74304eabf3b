// A picture of one object tree alone: its renderers drawn by sorting order
// (ties in hierarchy order, as the compositor draws them), nothing else of
// the world and no UI, on a clear background. The picture fits the tree's
// bounds and is scaled to fit within a maximum size, keeping the shape.
//
//   engine::Framebuffer picture(1, 1);
//   if (engine::SnapshotTree(world, caseRoot, picture, {.maxWidth = 600, .maxHeight = 900}))
//       picture.EncodePng(png, error);
#pragma once

namespace engine {

class Framebuffer;
class GameObject;
class World;

struct SnapshotSize {
    int maxWidth = 512;
    int maxHeight = 512;
    float margin = 0.03f;  // clear border around the bounds, as a share of their larger side
};

// False (and nothing drawn) when the tree has no active renderer with bounds
// or the world has no main camera (sprite masks are built as it builds them).
bool SnapshotTree(World& world, const GameObject& root, Framebuffer& out, const SnapshotSize& size = {});

}  // namespace engine
