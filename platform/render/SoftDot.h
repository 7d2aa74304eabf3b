// The default particle look: a soft white dot, made once and shared.
#pragma once
#include "platform/render/Sprite.h"

namespace engine {
const AssetRef<Sprite>& SoftDotSprite();
}
