#include "platform/render/DisplayList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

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
int64_t Area(const pix::Box& b) { return int64_t(b.width()) * b.height(); }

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
    limit = std::max<size_t>(1, limit);
    std::vector<pix::Box> kept;
    kept.reserve(std::min(boxes.size(), limit));
    for (const pix::Box& b : boxes) {
        if (b.empty()) continue;
        // Into a box it overlaps; else a box of its own while there is room;
        // else into the box it grows least, so that scattered changes (a
        // burst of confetti) stay apart instead of becoming one large box.
        size_t into = kept.size();
        int64_t least = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < kept.size(); ++i) {
            if (Overlap(kept[i], b)) {
                into = i;
                break;
            }
            if (kept.size() < limit) continue;
            if (const int64_t grown = Area(Union(kept[i], b)) - Area(kept[i]); grown < least) least = grown, into = i;
        }
        if (into == kept.size()) kept.push_back(b);
        else
            kept[into] = Union(kept[into], b);
    }
    // A box grown by a union may overlap others now; areas are drawn one
    // after another, so they must not overlap.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < kept.size(); ++i)
            for (size_t j = i + 1; j < kept.size();)
                if (Overlap(kept[i], kept[j])) {
                    kept[i] = Union(kept[i], kept[j]);
                    kept.erase(kept.begin() + long(j));
                    merged = true;
                } else {
                    ++j;
                }
    }
    return kept;
}

std::vector<pix::Box> DisplayList::ChangedSince(const DisplayList& previous) const {
    const pix::Box whole{0, 0, width, height};
    if (width != previous.width || height != previous.height || !(background == previous.background)) return {whole};
    auto now = Draws(*this), before = Draws(previous);
    // Same commands at the start and at the end; what lies between changed.
    size_t head = 0;
    while (head < now.size() && head < before.size() && now[head]->hash == before[head]->hash) ++head;
    size_t tail = 0;
    while (tail < now.size() - head && tail < before.size() - head &&
           now[now.size() - 1 - tail]->hash == before[before.size() - 1 - tail]->hash)
        ++tail;
    // Between them, a command found in both lists in the same order as the
    // other such commands draws the same pixels in both frames wherever no
    // other changed command lies: only the unmatched ones mark areas (the
    // pulsing button after a burst of confetti leaves the still labels in
    // between alone).
    const size_t nowEnd = now.size() - tail, beforeEnd = before.size() - tail;
    std::unordered_map<uint64_t, std::vector<size_t>> where;  // old positions by hash, ascending
    for (size_t j = head; j < beforeEnd; ++j) where[before[j]->hash].push_back(j);
    std::vector<bool> matched(beforeEnd, false);
    std::vector<pix::Box> boxes;
    size_t last = head;  // old commands before this are passed
    for (size_t i = head; i < nowEnd; ++i) {
        auto found = where.find(now[i]->hash);
        if (found != where.end()) {
            const auto& at = found->second;
            if (auto j = std::lower_bound(at.begin(), at.end(), last); j != at.end()) {
                matched[*j] = true;
                last = *j + 1;
                continue;
            }
        }
        boxes.push_back(now[i]->bounds.Intersect(whole));
    }
    for (size_t j = head; j < beforeEnd; ++j)
        if (!matched[j]) boxes.push_back(before[j]->bounds.Intersect(whole));
    return MergeBoxes(std::move(boxes), kChangedAreaLimit);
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
