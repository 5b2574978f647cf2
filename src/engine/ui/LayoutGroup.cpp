/*
 * Lines up a node's active children in a row, a column or a grid. For one axis at a time, Arrange
 * has the subclass plan a slot for each child that takes part, in child order, and writes sizes
 * and positions unless the plan equals the last one applied. Slots are measured from the padded
 * edge, rightwards from the left and downwards from the top. PreferredSize answers the opposite
 * question, how much room the contents ask for.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

float Flexibility(const Node& child, int axis) {
    const auto element = child.GetComponent<LayoutElement>();
    return element ? element->flexible[axis] : 0;
}

/// The size a child has before any spare room is handed out.
float BaseSize(const Node& child, int axis) {
    const auto element = child.GetComponent<LayoutElement>();
    if (element && element->preferred[axis] >= 0) return element->preferred[axis];
    // A flexible child without a wish starts from 0, because its current size already contains the
    // share it was given last time.
    return Flexibility(child, axis) > 0 ? 0 : child.Size()[axis];
}

}  // namespace

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

bool LayoutGroup::TakesPart(const Ref<Node>& child) {
    if (!child || !child->IsActive()) return false;
    const auto element = child->GetComponent<LayoutElement>();
    return !element || !element->ignoreLayout;
}

int LayoutGroup::MemberCount() const {
    return static_cast<int>(std::ranges::count_if(GetNode()->Children(), TakesPart));
}

float LayoutGroup::Aligned(int axis, float spare) const {
    // Reads `align` as a 3 by 3 table, row by row. For value 5 the column is 2 and the row 1, so a
    // spare of 40 puts 40 in front on x and 20 on y.
    return spare * static_cast<float>(axis == 0 ? ToInt(align) % 3 : ToInt(align) / 3) / 2;
}

void LayoutGroup::OnEnable() {
    LayoutRule::OnEnable();
    // An emptied plan no longer matches, so the children are placed again even if nothing else has
    // changed since the group was disabled.
    for (Outcome& outcome : _applied) outcome.slots.clear();
}

void LayoutGroup::Arrange(int axis, bool force) {
    const auto node = GetNode();
    const Rect rect = node->GetRect();
    // On y this is the top edge, since slots count downwards while positions grow upwards.
    const float origin = axis == 0 ? rect.x + padding.x : rect.Max().y - padding.w;
    const float room = rect.Size()[axis] - Padding(axis);
    _planned.slots.clear();
    _planned.frame = {origin, room};
    _planned.childRevision = node->ChildRevision();
    Plan(axis, room, _planned.slots);
    // `_planned` is refilled for either axis on each call; `_applied` remembers the last result of
    // each axis separately.
    if (!force && _planned == _applied[axis]) return;
    _applied[axis] = _planned;

    auto slot = _planned.slots.begin();
    for (const auto& child : node->Children()) {
        // Must be the same test as in the plans, or children and slots would fall out of step and
        // the iterator could pass the end.
        if (!TakesPart(child)) continue;
        Vec2 size = child->Size();
        size[axis] = slot->size;
        child->SetSize(size);
        // On y, with the origin at 100, a start of 10 and a size of 30, the low edge is 60, and a
        // pivot of 0.5 puts the child at 75.
        const float lowEdge = axis == 0 ? origin + slot->start : origin - slot->start - slot->size;
        Vec3 position = child->LocalPosition();
        position[axis] = lowEdge + slot->size * child->Pivot()[axis];
        child->SetLocalPosition(position);
        ++slot;
    }
}

float LinearLayout::PreferredSize(int axis) {
    float total = 0, largest = 0;
    for (const auto& child : GetNode()->Children()) {
        if (!TakesPart(child)) continue;
        total += BaseSize(*child, axis);
        largest = std::max(largest, BaseSize(*child, axis));
    }
    const float gaps = spacing * static_cast<float>(std::max(MemberCount() - 1, 0));
    // Along the line the sizes and gaps add up; across it the largest child decides.
    return Padding(axis) + (axis == _along ? total + gaps : largest);
}

void LinearLayout::Plan(int axis, float room, std::vector<Slot>& slots) {
    if (axis == _along) return PlanAlong(room, slots);
    for (const auto& child : GetNode()->Children()) {
        if (!TakesPart(child)) continue;
        const float size = fill || Flexibility(*child, axis) > 0 ? room : BaseSize(*child, axis);
        slots.push_back({Aligned(axis, room - size), size});
    }
}

void LinearLayout::PlanAlong(float room, std::vector<Slot>& slots) {
    const auto& children = GetNode()->Children();
    float flexibility = 0;
    for (const auto& child : children) flexibility += TakesPart(child) ? Flexibility(*child, _along) : 0;
    // Children that need more than the room are not shrunk: the spare stays at 0 and they
    // overflow.
    const float needed = PreferredSize(_along) - Padding(_along), spare = std::max(room - needed, 0.f);
    // A spare of 100 and flexibilities of 1 and 3 make a share of 25, so the children grow by 25
    // and 75.
    const float share = flexibility > 0 ? spare / flexibility : 0;
    // Half a portion goes on either side of each child: a spare of 60 among 3 children leaves 10
    // at both ends and 20 between neighbours, on top of the spacing.
    const float margin = spread && flexibility == 0 ? spare / static_cast<float>(std::max(MemberCount(), 1)) / 2 : 0;
    // Once shares or margins use up the spare, the line fills the room and alignment has nothing
    // left to shift.
    const float used = share > 0 || margin > 0 ? room : needed;

    float passed = 0;
    for (const auto& child : children) {
        if (!TakesPart(child)) continue;
        const float size = BaseSize(*child, _along) + share * Flexibility(*child, _along);
        passed += margin;
        // Reversing mirrors the start within the used length: of 100 used, a first child of 30
        // starts at 70.
        slots.push_back({Aligned(_along, room - used) + (reverse ? used - passed - size : passed), size});
        passed += size + margin + spacing;
    }
}

glm::ivec2 GridLayout::Cells() const {
    const float room = GetNode()->Size().x - Padding(0);
    // One more gap is added because n cells have n - 1 gaps: a room of 170 with cells of 50 and
    // gaps of 10 gives 180 / 60 = 3. The 0.01 keeps rounding from losing the last column.
    const int fitting = FloorToInt((room + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    // At least 1, so that the divisions by it hold without members. Rows are rounded up: 7 members
    // across 3 columns make 3 rows.
    const int count = MemberCount(), across = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    return {across, (count + across - 1) / across};
}

float GridLayout::Span(int axis, int cells) const {
    // Without the test, no cells would span minus one gap.
    return cells > 0 ? (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis] : 0;
}

float GridLayout::PreferredSize(int axis) {
    return Padding(axis) + Span(axis, Cells()[axis]);
}

void GridLayout::Plan(int axis, float room, std::vector<Slot>& slots) {
    const int count = MemberCount();
    const glm::ivec2 cells = Cells();
    for (int index = 0; index < count; ++index) {
        const glm::ivec2 cell(index % cells.x, index / cells.x);
        // With 7 members in 3 columns, the last row holds 7 - 6 = 1 and is aligned by that one
        // cell's width.
        const int inLine = axis == 0 && alignLastRow ? std::min(cells.x, count - cell.y * cells.x) : cells[axis];
        const float offset = (cellSize[axis] + spacing[axis]) * static_cast<float>(cell[axis]);
        slots.push_back({Aligned(axis, room - Span(axis, inLine)) + offset, cellSize[axis]});
    }
}

}  // namespace Engine
