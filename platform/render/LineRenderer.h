// A line through its positions (world units, or local ones with
// useWorldSpace off), its width and colour going from the start values to
// the end values along its length.
#pragma once
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

struct LineRendererProps {
    std::vector<Vector3> positions = {Vector3{0, 0, 0}, Vector3{0, 0, 1}};
    Color startColor = Color::white();
    Color endColor = Color::white();
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    bool useWorldSpace = true;
    int sortingOrder = 0;
};

class LineRenderer : public Renderer, public LineRendererProps {
public:
    using Props = LineRendererProps;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    // An index out of range is logged; Get then returns the origin.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    int GetSortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) override { sortingOrder = order; }
    Rect bounds() const override;
    void Render(WorldPass& pass) override;
    void Reflect(FieldVisitor& v) override;

private:
    bool CheckIndex(const char* operation, int index) const;
    std::vector<Vector2> WorldPoints() const;
};

}  // namespace engine
