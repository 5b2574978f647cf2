/// Finds what lies under the pointer and turns the frame's input into calls of pointer handlers. The pointer meets
/// nodes in reverse drawing order, and passes through what a mask clips or a canvas group lets through.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class EventSystem {
public:
    /// The pixels that a press must move to become a drag.
    static constexpr float kDragThreshold = 10;

    /// The topmost node that stops the pointer at this pixel.
    static Ref<Node> HitTest(Vec2 screen);
    /// The node that gets a gesture which starts on `hit`.
    static Ref<Node> Receiver(const Ref<Node>& hit, Gesture gesture);

    /// Input calls this once a frame.
    void Dispatch();

private:
    using Call = void (PointerHandler::*)(const PointerEvent&);

    void Press();
    void Move();
    void Release();
    void Send(const Ref<Node>& node, Gesture gesture, Call call) const;

    PointerEvent _event;
    Ref<Node> _pressed, _dragged;
    bool _dragging = false;
};

}  // namespace Engine
