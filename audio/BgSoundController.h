// Keeps the background-music object ("BGSound") alive across scene loads; a
// copy in a later scene removes itself so the music never restarts.
#pragma once
#include "platform/core/Component.h"

class BgSoundController : public engine::Component {
public:
    static engine::Ref<BgSoundController> instance;
    static BgSoundController* Instance() { return instance.get(); }

    void Awake() override;
};
