// The tick (confirm) and cross (remove) handles of a sticker; which one this
// is, is told by its object's name.
#pragma once
#include "platform/core/Component.h"

class StickerHandler : public engine::Component {
public:
    void OnMouseDown() override;
};
