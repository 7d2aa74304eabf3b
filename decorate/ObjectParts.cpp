/*
 * Finds related objects by their place in the hierarchy and logs an error when one is absent, so
 * callers just test for null.
 */
#include "decorate/ObjectParts.h"

#include <string>

#include "platform/core/Transform.h"

engine::Transform* StickerOfHandle(const engine::Component& handle) {
    engine::Transform* group = handle.transform().parent();
    // A handle without a parent gives null here and reaches the same error.
    engine::Transform* sticker = group ? group->parent() : nullptr;
    if (!sticker) engine::Log::Error("'" + handle.gameObject().name() + "' is not a handle of a sticker", &handle);
    return sticker;
}

engine::GameObject* FirstChild(const engine::GameObject& object, const char* role) {
    if (object.transform().childCount() > 0) return &object.transform().GetChild(0)->gameObject();
    engine::Log::Error("'" + object.name() + "' has no first child (" + role + ")", &object);
    return nullptr;
}
