// Drags a sticker or the charm within the case area. It stays where it is
// released; once fixed (check) it no longer moves.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class keyChainDrag : public engine::Component {
public:
    engine::Vector3 offset;  // object minus pointer at the press
    bool check = false;      // fixed in place
    bool isChild = false;    // first child shown only while held

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void Reflect(engine::FieldVisitor& v) override;
};

// Fixes a sticker the way the tick and the second Next press do: no longer
// draggable, its handles hidden, clipped to the case outline.
void FixSticker(engine::GameObject& sticker);
