// Wiring a scene-set button to one of a component's own operations:
//   engine::Listen(YesBtn, "YesBtn", *this, &CoinsLockHandler::CheckForCoins);
// The listener holds the component weakly, so a click after it is gone does
// nothing; a button the scene left unset is an error line naming the field.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace engine {

template <class T>
void Listen(const Ref<Button>& button, const char* field, T& owner, void (T::*op)()) {
    Button* b = button.get();
    if (!b) {
        Log::Error(owner.TypeName() + ": " + field + " is not set in the scene", &owner);
        return;
    }
    b->onClick.AddListener([self = Ref<T>(owner), op] {
        if (T* o = self.get()) (o->*op)();
    });
}

}  // namespace engine
