// The scene references the decorating components work through. The scene is
// expected to set them all; one left empty gives an error line naming the
// field (found in the component's field list) and the step that needed it is
// skipped, instead of bringing the game down.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The reflected name of the field that holds `ref`, or "a scene reference".
std::string FieldNameOf(engine::Component& owner, const engine::RefBase& ref);
void ReportMissing(engine::Component& owner, const engine::RefBase& ref);

template <class T>
T* Need(engine::Component& owner, const engine::Ref<T>& ref) {
    T* target = ref.get();
    if (!target) ReportMissing(owner, ref);
    return target;
}

inline void SetShown(engine::Component& owner, const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (auto* object = Need(owner, ref)) object->SetActive(shown);
}

// An entry of a scene list by index, or null with an error line.
template <class T>
const T* ItemAt(engine::Component& owner, const std::vector<T>& items, int index, const char* list) {
    if (index >= 0 && static_cast<size_t>(index) < items.size()) return &items[static_cast<size_t>(index)];
    engine::Log::Error(std::string(list) + " has no entry " + std::to_string(index) + " (it holds " +
                           std::to_string(items.size()) + ")",
                       &owner);
    return nullptr;
}
