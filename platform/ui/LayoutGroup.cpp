/*
 * Arranges child RectTransforms in a column, a row or a grid inside the group's own rect. Rebuild
 * gathers the active children, settles their sizes, adds up the space they take together, resizes
 * the group to it if fitContent is set, and then places each child. The order matters, since each
 * step uses the numbers of the one before. The result is written into the children's anchors,
 * sizeDelta and anchoredPosition.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    // The order of the children is the order of the layout. Inactive children and those with a
    // plain Transform take up no space.
    for (Transform* c : transform().children())
        if (c->gameObject().activeSelf())
            if (auto* r = dynamic_cast<RectTransform*>(c)) out.push_back(r);
    return out;
}

void LayoutGroup::Rebuild() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (!self) return;
    std::vector<RectTransform*> children = LaidOutChildren();
    const size_t n = children.size();
    const float sx = spacing.x, sy = spacing.y;

    Rect r = self->rect();
    float availW = r.width - padding.left - padding.right;
    float availH = r.height - padding.top - padding.bottom;

    std::vector<Vector2> sizes;
    for (RectTransform* c : children) {
        // A grid gives each child cellSize and ignores both its own size and controlChildSize.
        Vector2 s = kind == LayoutKind::Grid ? cellSize : c->size();
        if (controlChildSize && kind == LayoutKind::Vertical) s.x = availW;
        if (controlChildSize && kind == LayoutKind::Horizontal) s.y = availH;
        sizes.push_back(s);
    }

    // Extent of the children together.
    float contentW = 0, contentH = 0;
    int columns = 1;
    if (kind == LayoutKind::Vertical) {
        for (Vector2 s : sizes) {
            contentW = std::max(contentW, s.x);
            contentH += s.y;
        }
        // There is one gap fewer than there are children. The test also keeps the unsigned n - 1
        // from wrapping round when there are none.
        if (n > 1) contentH += sy * static_cast<float>(n - 1);
    } else if (kind == LayoutKind::Horizontal) {
        for (Vector2 s : sizes) {
            contentW += s.x;
            contentH = std::max(contentH, s.y);
        }
        if (n > 1) contentW += sx * static_cast<float>(n - 1);
    } else {
        // The last column needs no gap after it, hence the added sx: 320 available with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3 columns. At least 1 column is kept because the
        // count is a divisor below.
        columns = constraintCount > 0
                      ? constraintCount
                      : std::max(1, static_cast<int>(std::floor((availW + sx) / std::max(cellSize.x + sx, 1e-3f))));
        int used = std::min(static_cast<int>(n), columns);
        int rows = n == 0 ? 0 : (static_cast<int>(n) + columns - 1) / columns;
        contentW = used > 0 ? used * cellSize.x + (used - 1) * sx : 0;
        contentH = rows > 0 ? rows * cellSize.y + (rows - 1) * sy : 0;
    }

    if (fitContent) {
        Vector2 size = self->size();
        if (kind == LayoutKind::Horizontal) size.x = contentW + padding.left + padding.right;
        else
            size.y = contentH + padding.top + padding.bottom;
        self->SetSize(size);
        // Read again because SetSize changed the rect. On the fitted axis the free space is now
        // zero, so childAlignment has no effect there.
        r = self->rect();
        availW = r.width - padding.left - padding.right;
        availH = r.height - padding.top - padding.bottom;
    }

    // Offsets from the rect's top-left corner, y downwards.
    Vector2 f = AnchorFractions(childAlignment);
    // The fraction shares out the free space: 0 starts at the left padding, 1 ends at the right
    // one. Content that is too large makes the space negative, and at 0.5 it spills over both
    // sides equally.
    float startX = padding.left + (availW - contentW) * f.x;
    float startY = padding.top + (availH - contentH) * f.y;
    auto place = [](RectTransform& c, float x, float y, Vector2 s) {
        c.anchorMin = c.anchorMax = {0, 1};
        c.sizeDelta = s;
        // Turns a top-left corner with y downwards into the pivot's position with y upwards. For x
        // 10, y 20, size 100 by 40 and pivot 0.5 this gives (60, -40).
        c.anchoredPosition = {x + c.pivot.x * s.x, -(y + (1 - c.pivot.y) * s.y)};
    };
    float cursor = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector2 s = sizes[i];
        if (kind == LayoutKind::Vertical) {
            place(*children[i], startX + (contentW - s.x) * f.x, startY + cursor, s);
            cursor += s.y + sy;
        } else if (kind == LayoutKind::Horizontal) {
            place(*children[i], startX + cursor, startY + (contentH - s.y) * f.y, s);
            cursor += s.x + sx;
        } else {
            // Fills row by row: with 3 columns, child 4 (counting from 0) goes to column 1, row 1.
            int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            place(*children[i], startX + col * (cellSize.x + sx), startY + row * (cellSize.y + sy), s);
        }
    }
}

void LayoutGroup::Reflect(FieldVisitor& v) {
    v.Field("kind", kind);
    v.Field("padding.left", padding.left);
    v.Field("padding.right", padding.right);
    v.Field("padding.top", padding.top);
    v.Field("padding.bottom", padding.bottom);
    v.Field("spacing", spacing);
    v.Field("cellSize", cellSize);
    v.Field("constraintCount", constraintCount);
    v.Field("childAlignment", childAlignment);
    v.Field("controlChildSize", controlChildSize);
    v.Field("fitContent", fitContent);
}

}  // namespace engine
