/// The base of every component that answers the pointer. Its node's rectangle stops the pointer, with or without a
/// graphic. A gesture goes to the nearest node, from the one hit upwards, that has a handler for it, and there to all
/// such handlers.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class Gesture {
    Press,  ///< down, up and click
    Drag,
    Wheel,
};

/// Positions are pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last frame
    Vec2 pressPosition{0};
    Vec2 wheel{0};

    bool IsMoving() const { return delta != Vec2(0); }
};

class PointerHandler : public Component {
public:
    RECORD_EXTENDS(PointerHandler, Component);
    FIELD(float, hitPadding, 0.f);  ///< how far beyond its rectangle it can be hit

    virtual bool Handles(Gesture gesture) const = 0;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag of another node takes the press over, and then no click follows.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The pointer went down where a drag would come to this handler.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame of a drag in which the pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}
};

}  // namespace Engine
