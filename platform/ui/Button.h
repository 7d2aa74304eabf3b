// A push button: its listeners run when a pointer is pressed and released
// over it, or when code presses it. A button that is not interactable does
// not click.
//
//   auto& b = go.Add<engine::Button>({.interactable = true});
//   b.onClick.AddListener([this] { NextBtnPressed(); });
#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
public:
    using Props = SelectableProps;

    // Copies keep the listeners, so a button made from a template works
    // like the template.
    UIEvent<> onClick;

    // A click: when interactable, the button becomes the UI selection and its
    // listeners run. Returns whether it clicked.
    bool Press();
};

}  // namespace engine
