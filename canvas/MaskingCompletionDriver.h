// What a canvas calls when its painted share reaches its threshold. The
// decorating scene driver implements it and fills the slot whenever it fills
// its own instance slot, so the canvas needs nothing from the driver's folder.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MaskingCompletionDriver : public engine::Component {
public:
    // Called from inside a brush stamp, possibly many times per canvas; the
    // driver acts on the calls that matter to it.
    virtual void MaskingCompleteFun() = 0;

    // The live driver; empty outside the decorating scene.
    static engine::Ref<MaskingCompletionDriver> instance;
};
