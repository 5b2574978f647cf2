/*
 * Works out one content position for each child, then glides the content to the position of the
 * chosen one. InitList has to run first: it fills `_childrenPos`, and while that is empty the drag
 * handlers and SkipIndex do nothing. When a drag ends, a child is chosen, Centre makes it the
 * current one and starts the glide, and the callback gets its index without waiting for the glide
 * to finish.
 */
#include "shell/ui/ListChildAutoCenter.h"

#include "engine/scene/Registry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Shell {

REGISTER_COMPONENT(ListChildAutoCenter);

void ListChildAutoCenter::InitList(int index, Action<int> callback) {
    _childrenPos.clear();
    const auto scroll = GetComponent<ScrollRect>();
    if (!scroll) return Log::Error("ScrollRect is null");
    _content = scroll->Content();
    if (!_content->GetComponent<LayoutGroup>()) Log::Error("LayoutGroup component is null");
    // Bringing an end child to the centre can put the content past its usual bounds, which a
    // restricted movement would not allow.
    scroll->movement = ScrollMovement::Unrestricted;

    MeasureChildren();
    if (_childrenPos.empty()) return;
    _onDragEnd = std::move(callback);
    SkipIndex(index);
}

// Prefers a linear layout along `Dir`, then a grid. A linear layout across `Dir` matches neither,
// so no positions are stored and the list stays inert.
void ListChildAutoCenter::MeasureChildren() {
    const bool horizontal = Dir == ScrollDir::Horizontal;
    const Ref<LinearLayout> row = _content->GetComponent<HorizontalLayout>();
    const Ref<LinearLayout> column = _content->GetComponent<VerticalLayout>();
    if (const auto line = horizontal ? row : column) {
        MeasureLine(line->spacing);
    } else if (const auto grid = _content->GetComponent<GridLayout>()) {
        MeasureGrid(grid->cellSize[Axis()], grid->spacing[Axis()]);
    } else {
        Log::Error(horizontal ? "Horizontal ScrollView is using VerticalLayoutGroup"
                              : "Vertical ScrollView is using HorizontalLayoutGroup");
    }
}

// Walks from edge to edge, so children may differ in size. Vertical example: a 400 view, children
// of 100 and spacing 10 start at -200 and give -150, -40, 70.
void ListChildAutoCenter::MeasureLine(float spacing) {
    const float halfView = GetNode()->Size()[Axis()] / 2;
    float edge = Dir == ScrollDir::Horizontal ? halfView : -halfView;
    for (const auto& child : _content->Children()) {
        const float size = child->Size()[Axis()];
        _childrenPos.push_back(edge + size / 2);
        edge += size + spacing;
    }
}

// Counts each child as one step along `Dir`, as in a single row or column. With a 400 view, cells
// of 100 and spacing 10, a horizontal grid gives 150, 40, -70.
void ListChildAutoCenter::MeasureGrid(float cell, float spacing) {
    const float direction = Dir == ScrollDir::Horizontal ? -1 : 1;
    const float first = (cell - GetNode()->Size()[Axis()]) / 2;
    for (int i = 0; i < _content->ChildCount(); ++i) _childrenPos.push_back(direction * (first + i * (cell + spacing)));
}

void ListChildAutoCenter::SkipIndex(int index) {
    // The lambda reads MoveEndCallback when the glide completes, so one assigned after this call
    // still counts.
    if (index >= 0 && index < std::ssize(_childrenPos)) Centre(index).OnComplete({this, [this] { MoveEndCallback(); }});
}

Tween ListChildAutoCenter::Centre(int index) {
    _curCenterChildIndex = index;
    ApplyCellScale();
    // Or the list's own glide would carry on past the child.
    GetComponent<ScrollRect>()->StopMovement();
    const float target = _childrenPos[index];
    return Dir == ScrollDir::Horizontal ? _content->LocalMoveXTo(target, ToCenterTime)
                                        : _content->LocalMoveYTo(target, ToCenterTime);
}

// Stops at the first child that is no nearer, which works because the positions run in one
// direction. With -150, -40, 70 and the content at 30, the distances 180, 70, 40 lead to child 2.
int ListChildAutoCenter::ClosestChild() const {
    const float position = _content->LocalPosition()[Axis()];
    const auto distance = [&](int child) { return std::abs(_childrenPos[child] - position); };
    int closest = 0;
    while (closest + 1 < std::ssize(_childrenPos) && distance(closest + 1) < distance(closest)) ++closest;
    return closest;
}

void ListChildAutoCenter::ApplyCellScale() const {
    if (!ScalesCells()) return;
    for (int i = 0; i < _content->ChildCount(); ++i) {
        _content->Child(i)->SetLocalScale(i == _curCenterChildIndex ? CenterScale : UnCenterScale);
    }
}

void ListChildAutoCenter::OnBeginDrag(const PointerEvent& event) {
    if (_childrenPos.empty()) return;
    // A snap still running would pull the content against the finger.
    _content->KillTweens();
    _beginX = event.position.x;
}

void ListChildAutoCenter::OnDrag(const PointerEvent&) {
    if (_childrenPos.empty() || !ScalesCells()) return;
    _curCenterChildIndex = ClosestChild();
    ApplyCellScale();
}

void ListChildAutoCenter::OnEndDrag(const PointerEvent& event) {
    if (_childrenPos.empty()) return;
    if (Dir == ScrollDir::Vertical) {
        Centre(ClosestChild());
    } else {
        const float swipe = event.position.x - _beginX;
        const int step = swipe > SlidingDistance ? 1 : swipe < -SlidingDistance ? -1 : 0;
        // At child 0, a swipe of -70 gives -1. Clamped to 0, it glides back; unclamped, SkipIndex
        // would ignore it and leave the content where it was dropped.
        SkipIndex(std::clamp(_curCenterChildIndex + step, 0, static_cast<int>(_childrenPos.size()) - 1));
    }
    _onDragEnd(_curCenterChildIndex);
}

void ListChildAutoCenter::OnDestroy() {
    MoveEndCallback = nullptr;
    _onDragEnd = nullptr;
}

}  // namespace Shell
