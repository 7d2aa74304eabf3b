// Which of two objects the compositor draws on top, for queries that must pick
// the topmost hit: the highest sortingOrder among the object's enabled
// renderers wins; objects without one lie below those with one; ties go to
// the object later in hierarchy order. Hierarchy order is worked out once per
// stacking, and only when a tie needs it.
#pragma once
#include <unordered_map>

namespace engine {

class GameObject;
class World;

class RenderStacking {
public:
    explicit RenderStacking(const World& world) : world_(world) {}

    // True when a is drawn above b (false for the same object).
    bool Above(const GameObject& a, const GameObject& b);

private:
    struct Order {
        bool hasRenderer;
        int sortingOrder;
    };
    static Order OrderOf(const GameObject& o);
    int HierarchyIndex(const GameObject& o);

    const World& world_;
    std::unordered_map<const GameObject*, int> hierarchy_;
    bool hierarchyBuilt_ = false;
};

}  // namespace engine
