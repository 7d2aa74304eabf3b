// The demo scene's pictures and its click, made once on first use.
#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

namespace content {

struct DemoArt {
    engine::AssetRef<engine::Sprite> board, phoneCase, sparkle, ring, button;
    engine::AssetRef<engine::AudioClip> click;

    static const DemoArt& Get();
};

}  // namespace content
