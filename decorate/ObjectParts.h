// Parts of scene objects the decorating components reach by position: the
// first child of an object, and the sticker root of a sticker handle
// (root -> first child, the handle group -> the handles).
#pragma once
#include "platform/core/Component.h"

// The sticker root of a handle (its parent's parent), or null with an error
// line when the handle is not placed that way.
engine::Transform* StickerOfHandle(const engine::Component& handle);
// The object's first child, or null with an error line naming `role`.
engine::GameObject* FirstChild(const engine::GameObject& object, const char* role);
