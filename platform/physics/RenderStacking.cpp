/*
 * Above compares two objects key by key and stops at the first difference. The hierarchy map is
 * filled at the first tie and never refreshed, so an instance should serve one query and not
 * outlive a hierarchy change.
 */
#include "platform/physics/RenderStacking.h"

#include <climits>

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace engine {

RenderStacking::Order RenderStacking::OrderOf(const GameObject& o) {
    // INT_MIN lets negative orders count: -5 and -2 give -2.
    Order order{false, INT_MIN};
    for (Renderer* r : o.GetComponents<Renderer>()) {
        if (!r->enabled) continue;
        order.hasRenderer = true;
        order.sortingOrder = std::max(order.sortingOrder, r->GetSortingOrder());
    }
    return order;
}

int RenderStacking::HierarchyIndex(const GameObject& o) {
    if (!hierarchyBuilt_) {
        int i = 0;
        world_.ForEachInHierarchyOrder([&](GameObject& g) { hierarchy_[&g] = i++; });
        hierarchyBuilt_ = true;
    }
    auto it = hierarchy_.find(&o);
    // An object the walk did not reach gets -1, below those it did.
    return it == hierarchy_.end() ? -1 : it->second;
}

bool RenderStacking::Above(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    Order oa = OrderOf(a), ob = OrderOf(b);
    if (oa.hasRenderer != ob.hasRenderer) return oa.hasRenderer;
    if (oa.sortingOrder != ob.sortingOrder) return oa.sortingOrder > ob.sortingOrder;
    return HierarchyIndex(a) > HierarchyIndex(b);
}

}  // namespace engine
