/*
 * Builds eight flipped children around a sprite in Awake, then shows or hides them on enable and
 * on every LateUpdate by testing their bounds against the main camera's view. Awake fills copies_,
 * and the later passes walk that list, skipping entries whose object is gone. Without a sprite at
 * Awake the list stays empty and there is nothing to show.
 */
#include "platform/render/MirroredSurround.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// Strict comparisons: rectangles that only share an edge do not overlap, so a copy just touching
// the view stays hidden.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

int MirroredSurround::shownCopies() const {
    int n = 0;
    for (const Ref<GameObject>& c : copies_)
        if (c && c->activeSelf()) ++n;
    return n;
}

void MirroredSurround::Awake() {
    auto* own = GetComponent<SpriteRenderer>();
    if (!own || !own->sprite) return;
    const Rect box = own->bounds();
    const Vector3 scale = transform().lossyScale();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            GameObject& copy = world().Create(gameObject().name() + "Mirror", &transform());
            // Side copies flip on one axis, corner copies on both. Comparing with the picture's
            // own flip turns an already flipped picture back.
            auto& r = copy.Add<SpriteRenderer>({.sprite = own->sprite,
                                                .color = own->color,
                                                .sortingOrder = own->sortingOrder,
                                                .flipX = (dx != 0) != own->flipX,
                                                .flipY = (dy != 0) != own->flipY});
            copy.SetLayer(gameObject().layer());
            // Abut the copy on the picture's edge, whatever the pivot.
            const Rect flipped = r.bounds();
            // World units, measured before the copy is moved. If the picture spans x 0 to 10 and
            // its flipped copy -10 to 0, dx = 1 gives 0 + 10 - (-10) = 20, which puts the copy at
            // 10 to 20.
            float offX = dx < 0 ? box.x - (flipped.x + flipped.width) : dx > 0 ? box.x + box.width - flipped.x : 0;
            float offY = dy < 0 ? box.y - (flipped.y + flipped.height) : dy > 0 ? box.y + box.height - flipped.y : 0;
            // The parent's scale applies to local positions, so the world offset is divided by it;
            // a zero scale skips the division.
            copy.transform().SetLocalPosition(
                {scale.x != 0 ? offX / scale.x : offX, scale.y != 0 ? offY / scale.y : offY, 0});
            copies_.push_back(copy);
        }
    }
}

// The first frame of a scene draws before any LateUpdate, so look at once too.
void MirroredSurround::OnEnable() { ShowWhatIsInView(); }

void MirroredSurround::LateUpdate() { ShowWhatIsInView(); }

void MirroredSurround::ShowWhatIsInView() {
    Camera* camera = Camera::main(world());
    const Rect view = camera ? camera->viewRect() : Rect{};
    for (const Ref<GameObject>& c : copies_) {
        GameObject* copy = c.get();
        if (!copy) continue;
        auto* r = copy->GetComponent<SpriteRenderer>();
        // Without a main camera no copy counts as seen.
        const bool seen = camera && r && Overlap(r->bounds(), view);
        if (copy->activeSelf() != seen) copy->SetActive(seen);
    }
}

}  // namespace engine
