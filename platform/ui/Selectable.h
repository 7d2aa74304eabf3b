// Base of the controls a pointer presses (Button, Slider): the interactable
// flag and the colour tint of the target graphic for the normal, pressed and
// disabled states. A press on an interactable selectable makes it the UI
// selection; a press on anything else clears it.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
};

struct SelectableProps {
    bool interactable = true;
    ColorBlock colors{};
    // Tinted by the state; empty means the graphic on this object.
    Ref<Graphic> targetGraphic{};
};

class Selectable : public Component, public SelectableProps {
public:
    using Props = SelectableProps;

    Selectable() = default;
    Selectable(const Selectable& o) : Component(o), SelectableProps(o) {}  // not pressed

    // Interactable, enabled and active.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return !pressers_.empty(); }
    // The event system: a pointer holds this control down (and is over it).
    void SetPressed(int pointerId, bool pressed);

    // Brings the target graphic's tint and the control's visuals up to date;
    // run before every draw.
    virtual void UpdateVisuals();

    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;

private:
    Graphic* Target() const;
    std::vector<int> pressers_;  // pointer ids
};

}  // namespace engine
