/*
 * Answers point queries and reports new trigger overlaps. The queries ask the colliders directly
 * and order the results with RenderStacking. UpdateTriggers compares the pairs overlapping now
 * with contacts_, the set left by the previous pass, and tells both sides of each new pair through
 * DeliverEnter. Forget removes a collider's pairs from the same set.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/Broadcast.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RenderStacking.h"

namespace engine {

namespace {

// Slot in the upper 32 bits, generation in the lower: slot 3 with generation 2 gives 0x300000002.
uint64_t KeyOf(const Object& o) { return (uint64_t(o.slot()) << 32) | o.generation(); }

bool Live(const Ref<Collider2D>& c) { return c && c->isActiveAndEnabled(); }

void DeliverEnter(Collider2D& receiver, Collider2D& other) {
    if (!receiver.gameObject().activeInHierarchy()) return;
    // Held as a Ref and tested again for each component, because a handler that ran earlier in
    // this broadcast may have destroyed the other collider.
    Ref<Collider2D> otherRef(other);
    Broadcast(receiver.gameObject(), [&](Component& c) {
        if (otherRef) c.OnTriggerEnter2D(*otherRef);
    });
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {}

void Physics2D::Run(Phase phase, World&) {
    if (phase == Phase::Triggers) UpdateTriggers();
}

void Physics2D::UpdateTriggers() {
    std::vector<Collider2D*> live;
    world_.ForEach<Collider2D>([&](Collider2D& c) { live.push_back(&c); });

    std::set<Pair> now;
    // Refs rather than the raw pointers of live: the handlers run later and may destroy colliders.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider2D& a = *live[i];
            Collider2D& b = *live[j];
            if (&a.gameObject() == &b.gameObject()) continue;
            if (!a.IsTrigger() && !b.IsTrigger()) continue;
            if (!a.Overlaps(b)) continue;
            // Ordering the two keys makes (a, b) and (b, a) one contact. The named type Pair
            // copies the values; with auto, the references std::minmax returns would dangle.
            Pair key = std::minmax(KeyOf(a), KeyOf(b));
            now.insert(key);
            if (!contacts_.count(key)) entered.emplace_back(a, b);
        }
    }
    // Replacing the whole set drops pairs that have parted, so their return counts as new. It must
    // happen before the handlers run, so that a Forget they cause edits the current set.
    contacts_ = std::move(now);

    // An earlier handler may have hidden either side; its contacts are gone
    // then (Forget), and it hears nothing more this pass.
    for (auto& [a, b] : entered) {
        if (!Live(a) || !Live(b)) continue;
        DeliverEnter(*a, *b);
        // Tested again because the handlers of the first delivery may have switched off or
        // destroyed either side.
        if (Live(a) && Live(b)) DeliverEnter(*b, *a);
    }
}

void Physics2D::Forget(const Collider2D& collider) {
    Key key = KeyOf(collider);
    std::erase_if(contacts_, [key](const Pair& p) { return p.first == key || p.second == key; });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) const {
    std::vector<Collider2D*> hits;
    world_.ForEach<Collider2D>([&](Collider2D& c) {
        if (LayerInMask(c.gameObject().layer(), layerMask) && c.OverlapPoint(point)) hits.push_back(&c);
    });
    if (hits.size() < 2) return hits;
    RenderStacking stacking(world_);
    // Later colliders win ties (equal order on one object): walk from the back.
    std::reverse(hits.begin(), hits.end());
    // The sort has to be stable to keep the reversed order among ties.
    std::stable_sort(hits.begin(), hits.end(),
                     [&](Collider2D* x, Collider2D* y) { return stacking.Above(x->gameObject(), y->gameObject()); });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    Collider2D* best = nullptr;
    RenderStacking stacking(world_);
    world_.ForEach<Collider2D>([&](Collider2D& c) {
        if (!LayerInMask(c.gameObject().layer(), layerMask) || !c.OverlapPoint(point)) return;
        // Ties keep the later collider, as the later one is drawn on top.
        if (!best || !stacking.Above(best->gameObject(), c.gameObject())) best = &c;
    });
    return best;
}

}  // namespace engine
