#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"

namespace VFramework::Core {

/// Reports the pointer on one rectangle in two ways: the event system's presses, and touches found by a hit test of its
/// own, which nothing drawn on top can block.
class UITouchListener : public PointerHandler {
public:
    RECORD_EXTENDS(UITouchListener, PointerHandler);

    Event<const PointerEvent&> OnTouchDown, OnTouchUp, OnClick;
    /// With the pointer's position. A touch that is released outside the rectangle is cancelled.
    Event<Vec3> OnTouchBegin, OnTouchMove, OnTouchEnd, OnTouchCancel;

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Press; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override { OnTouchDown(event); }
    void OnPointerUp(const PointerEvent& event) override { OnTouchUp(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClick(event); }

    bool IsInside(Vec2 pointer) const;

    bool _touchBegan = false;
    Ref<Camera> _uiCamera;
};

}  // namespace VFramework::Core
