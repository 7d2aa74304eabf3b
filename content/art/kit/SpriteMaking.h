// Turning a cairo drawing into the engine's texture and sprite. Textures are
// left unapplied: the compositor premultiplies a texture the first time it is
// drawn, so pictures that are only read (canvas layer images) or never shown
// cost their straight bytes alone.
#pragma once
#include <functional>
#include <string>

#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

namespace content::art {

using SpriteRef = engine::AssetRef<engine::Sprite>;

struct SpriteInfo {
    std::string name;
    float pixelsPerUnit = 100;
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::SpriteBorder border{};
};

engine::AssetRef<engine::Texture> TakeTexture(engine::Painter& painter, const std::string& name);
SpriteRef MakeSprite(engine::Painter& painter, const SpriteInfo& info);
// Draws fn into a transparent width x height picture (y down) and makes it a sprite.
SpriteRef DrawSprite(int width, int height, const SpriteInfo& info, const std::function<void(cairo_t*)>& fn);

}  // namespace content::art
