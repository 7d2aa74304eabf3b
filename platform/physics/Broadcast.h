// Calls a hook on every component of an object. The list is taken first, so
// a handler may add or remove components; components destroyed meanwhile are
// skipped.
#pragma once
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

template <class Fn>
void Broadcast(GameObject& object, Fn&& fn) {
    std::vector<Ref<Component>> targets;
    targets.reserve(object.components().size());
    for (auto& c : object.components()) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (t) fn(*t);
}

}  // namespace engine
