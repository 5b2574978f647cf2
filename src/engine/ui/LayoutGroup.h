/// Rows, columns and grids of a node's active children. A group places its children again only when they, their sizes
/// or its own size changed, so code may animate a child away from its place.
#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/Layout.h"

namespace Engine {

ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

class LayoutGroup : public LayoutRule {
public:
    RECORD_EXTENDS(LayoutGroup, LayoutRule);
    FIELD(Vec4, padding, 0.f);  ///< left, bottom, right, top
    FIELD(Alignment, align, Alignment::Center);

    /// The size that just holds the children.
    virtual float PreferredSize(int axis) = 0;
    void Arrange(int axis, bool force) final;

protected:
    /// A stretch of one axis, measured from the left or the top of the room inside the padding.
    struct Slot {
        float start = 0, size = 0;
        bool operator==(const Slot&) const = default;
    };

    /// Adds a slot for each child that takes part, in order.
    virtual void Plan(int axis, float room, std::vector<Slot>& slots) = 0;

    static bool TakesPart(const Ref<Node>& child);
    int MemberCount() const;
    float Padding(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// Where something starts that leaves `spare` of the room free.
    float Aligned(int axis, float spare) const;

private:
    struct Outcome {
        std::vector<Slot> slots;
        Vec2 frame{0};  ///< where the room starts, and its size
        uint32_t childRevision = 0;
        bool operator==(const Outcome&) const = default;
    };

    void OnEnable() override;

    Outcome _planned;
    std::array<Outcome, 2> _applied;
};

/// Children one after another. They keep their size, but for those with a `LayoutElement` and those it is told to fill.
class LinearLayout : public LayoutGroup {
public:
    RECORD_EXTENDS(LinearLayout, LayoutGroup);
    FIELD(float, spacing, 0.f);
    FIELD(bool, fill, false);     ///< the children span the whole way across
    FIELD(bool, spread, false);   ///< the room left over goes evenly around the children
    FIELD(bool, reverse, false);  ///< the first child is at the right, or the bottom

    float PreferredSize(int axis) override;

protected:
    explicit LinearLayout(int axis) : _along(axis) {}

private:
    void Plan(int axis, float room, std::vector<Slot>& slots) override;
    void PlanAlong(float room, std::vector<Slot>& slots);

    int _along;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    RECORD_EXTENDS(GridLayout, LayoutGroup);
    FIELD(Vec2, cellSize, 100.f);
    FIELD(Vec2, spacing, 0.f);
    FIELD(int, columns, 0);            ///< 0: as many as fit
    FIELD(bool, alignLastRow, false);  ///< a short last row is aligned by itself

    float PreferredSize(int axis) override;

private:
    void Plan(int axis, float room, std::vector<Slot>& slots) override;
    /// The columns and rows in use.
    glm::ivec2 Cells() const;
    float Span(int axis, int cells) const;
};

}  // namespace Engine
