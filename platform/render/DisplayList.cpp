/*
 * Finds which parts of a frame need redrawing by comparing hashes of its draw commands with those
 * of an earlier frame. Commands that match at the start and end of both lists are skipped, and the
 * bounds of the rest are merged into a few boxes. Once a list serves only for comparison, its
 * images can be dropped.
 */
#include "platform/render/DisplayList.h"

#include <cstring>

namespace engine {

Hasher& Hasher::Add(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        // Each byte is mixed in before the multiply, so the result depends on the order of the Add
        // calls.
        h_ ^= p[i];
        h_ *= 1099511628211ull;
    }
    return *this;
}
Hasher& Hasher::Add(const Affine2& m) {
    float v[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    return Add(v, sizeof v);
}
Hasher& Hasher::Add(const Color& c) {
    float v[4] = {c.r, c.g, c.b, c.a};
    return Add(v, sizeof v);
}
Hasher& Hasher::Add(const Vector2& p) {
    float v[2] = {p.x, p.y};
    return Add(v, sizeof v);
}
Hasher& Hasher::Add(const pix::Region& r) {
    int v[4] = {r.x, r.yTop, r.width, r.height};
    return Add(v, sizeof v);
}

namespace {
pix::Box Union(const pix::Box& a, const pix::Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
bool Overlap(const pix::Box& a, const pix::Box& b) { return !a.Intersect(b).empty(); }

// Only drawing commands leave pixels in the frame; mask building shows
// through the coverage signature of the draws that use it.
std::vector<const DrawCommand*> Draws(const DisplayList& l) {
    // The pointers lead into the list's own commands and hold only while that list is not changed.
    std::vector<const DrawCommand*> out;
    for (auto& c : l.commands)
        if (c.kind == DrawCommand::Kind::Draw) out.push_back(&c);
    return out;
}
}  // namespace

std::vector<pix::Box> MergeBoxes(std::vector<pix::Box> boxes, size_t limit) {
    std::erase_if(boxes, [](const pix::Box& b) { return b.empty(); });
    for (bool merged = true; merged;) {
        // Every merge restarts the search, because the grown box may now overlap one that was
        // already passed.
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes.size() && !merged; ++j)
                if (Overlap(boxes[i], boxes[j])) {
                    boxes[i] = Union(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + long(j));
                    merged = true;
                }
    }
    if (boxes.size() > limit) {
        pix::Box all = boxes[0];
        for (auto& b : boxes) all = Union(all, b);
        boxes = {all};
    }
    return boxes;
}

std::vector<pix::Box> DisplayList::ChangedSince(const DisplayList& previous) const {
    const pix::Box whole{0, 0, width, height};
    // A new size or background touches every pixel, so comparing commands would gain nothing.
    if (width != previous.width || height != previous.height || !(background == previous.background)) return {whole};
    auto now = Draws(*this), before = Draws(previous);
    // Same commands at the start and at the end; what lies between changed.
    size_t head = 0;
    while (head < now.size() && head < before.size() && now[head]->hash == before[head]->hash) ++head;
    // Going from A B C to A X C gives head 1 and tail 1, leaving B and X. The tail stops at the
    // head, so no command is counted twice when equal ones repeat.
    size_t tail = 0;
    while (tail < now.size() - head && tail < before.size() - head &&
           now[now.size() - 1 - tail]->hash == before[before.size() - 1 - tail]->hash)
        ++tail;
    std::vector<pix::Box> boxes;
    for (size_t i = head; i < now.size() - tail; ++i) boxes.push_back(now[i]->bounds.Intersect(whole));
    // The old bounds count too: what a vanished or moved draw leaves behind has to be repainted.
    for (size_t i = head; i < before.size() - tail; ++i) boxes.push_back(before[i]->bounds.Intersect(whole));
    return MergeBoxes(std::move(boxes));
}

void DisplayList::DropImages() {
    std::erase_if(commands, [](const DrawCommand& c) { return c.kind != DrawCommand::Kind::Draw; });
    for (auto& c : commands) {
        // Moving a bare command over the old one releases its image references; the list can no
        // longer be replayed.
        DrawCommand slim;
        slim.kind = c.kind;
        slim.bounds = c.bounds;
        slim.hash = c.hash;
        c = std::move(slim);
    }
}

}  // namespace engine
