/// Moves a content node inside a viewport by drags and the wheel, with inertia and springy ends. Code may move or tween
/// the content itself; every change of position is reported late in the frame.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Enum.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

class ScrollRect : public PointerHandler {
public:
    RECORD_EXTENDS(ScrollRect, PointerHandler);
    FIELD(std::string, content, "Viewport/Content");  ///< its parent is the viewport
    FIELD(bool, horizontal, false);
    FIELD(bool, vertical, true);
    FIELD(ScrollMovement, movement, ScrollMovement::Elastic);
    FIELD(bool, inertia, true);

    /// With the normalized position.
    Event<Vec2> onValueChanged;

    Ref<Node> Content() const;
    Ref<Node> Viewport() const;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    bool IsDragging() const { return _dragging; }
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    /// Moves the content without disturbing a drag or a glide, for a list whose rows above the view changed size.
    void Shift(Vec2 distance);

    bool Handles(Gesture gesture) const override { return gesture != Gesture::Press; }

private:
    /// The anchored positions of the content between which it fills the viewport.
    Rect Range() const;
    Vec2 Clamped(Vec2 position) const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 InViewport(Vec2 screen) const;
    void SetNormalizedPosition(int axis, float position);
    void Glide(float seconds);

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnWheel(const PointerEvent& event) override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { onValueChanged.Clear(); }

    bool _dragging = false;
    Vec2 _grip{0};  ///< from the pointer to the content
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
};

}  // namespace Engine
