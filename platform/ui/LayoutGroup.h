// Lays out the active children of a UI element in a column, a row or a grid,
// from the top-left corner of its rect inside the padding. Children keep their
// own size (a grid gives each the cell size). The canvas rebuilds every group
// before hit tests and drawing; Rebuild() applies the layout at once, for code
// that reads positions in the same frame.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

enum class LayoutKind { Vertical, Horizontal, Grid };

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct LayoutGroupProps {
    LayoutKind kind = LayoutKind::Vertical;
    RectOffset padding{};
    Vector2 spacing{};           // x between columns, y between rows
    Vector2 cellSize{100, 100};  // Grid
    int constraintCount = 0;     // Grid: columns; 0 fits as many as the width allows
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Column: children take the available width; row: the available height.
    bool controlChildSize = false;
    // Grows or shrinks this rect along the layout direction to fit the
    // children (scroll view content).
    bool fitContent = false;
};

class LayoutGroup : public Component, public LayoutGroupProps {
public:
    using Props = LayoutGroupProps;

    void Rebuild();
    void Reflect(FieldVisitor& v) override;

private:
    std::vector<RectTransform*> LaidOutChildren() const;
};

}  // namespace engine
