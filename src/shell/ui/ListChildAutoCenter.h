/// Makes the scroll list on its node come to rest with one child in the centre. A horizontal list steps one child for
/// each swipe, and a swipe to the right means the next one; a vertical list snaps to the nearest.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"
#include "shell/Prelude.h"

namespace Shell {

ENUM(ScrollDir, Horizontal, Vertical);

class ListChildAutoCenter : public PointerHandler {
public:
    RECORD_EXTENDS(ListChildAutoCenter, PointerHandler);
    FIELD(ScrollDir, Dir);
    FIELD(float, ToCenterTime, 0.3f);
    FIELD(float, CenterScale, 1);
    FIELD(float, UnCenterScale, 1);
    /// A shorter swipe, in pixels, returns to the same child.
    FIELD(float, SlidingDistance, 50);

    /// Called when a snap ends, other than the snap after a vertical drag.
    Action<> MoveEndCallback;

    /// Measures the children and snaps to `index`. `callback` gets the centred index after each drag.
    void InitList(int index, Action<int> callback);
    /// Ignores an index that has no child.
    void SkipIndex(int index);

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Drag; }

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDestroy() override;

    int Axis() const { return Dir == ScrollDir::Horizontal ? 0 : 1; }
    void MeasureChildren();
    void MeasureLine(float spacing);
    void MeasureGrid(float cell, float spacing);
    int ClosestChild() const;
    Tween Centre(int index);
    bool ScalesCells() const { return CenterScale != 1 || UnCenterScale != 1; }
    void ApplyCellScale() const;

    Ref<Node> _content;
    /// For each child, where the content stands when that child is centred.
    std::vector<float> _childrenPos;
    int _curCenterChildIndex = -1;
    float _beginX = 0;
    Action<int> _onDragEnd;
};

}  // namespace Shell
