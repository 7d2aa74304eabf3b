/*
 * Tracks which pointers hold a control down and turns that, together with the interactable state,
 * into a tint on the target graphic. SetPressed() only records the pointer; the colour changes
 * when UpdateVisuals() next runs.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

// Looked up each time, so the graphic may be added after the control.
Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetPressed(int pointerId, bool pressed) {
    // Removing the id first keeps it in the list at most once, so one release is enough to undo
    // repeated presses by the same pointer.
    std::erase(pressers_, pointerId);
    if (pressed) pressers_.push_back(pointerId);
}

void Selectable::UpdateVisuals() {
    Graphic* target = Target();
    if (!target) return;
    // Disabled wins over pressed, so a control made non-interactable while held shows the disabled
    // colour.
    Color tint = !IsInteractable() ? colors.disabledColor : isPressed() ? colors.pressedColor : colors.normalColor;
    float m = colors.colorMultiplier;
    target->stateTint = {std::min(tint.r * m, 1.0f), std::min(tint.g * m, 1.0f), std::min(tint.b * m, 1.0f),
                         std::min(tint.a * m, 1.0f)};
}

void Selectable::OnDisable() {
    pressers_.clear();
    if (Graphic* target = Target()) target->stateTint = Color::white();
}

void Selectable::Reflect(FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("colors.normalColor", colors.normalColor);
    v.Field("colors.pressedColor", colors.pressedColor);
    v.Field("colors.disabledColor", colors.disabledColor);
    v.Field("colors.colorMultiplier", colors.colorMultiplier);
    v.Field("targetGraphic", targetGraphic);
}

}  // namespace engine
