/*
 * Compares the pointer with its state in the previous frame and sends the events that follow from
 * the difference. `_blPressed` holds the last known state, and `_blClick` tells whether the press
 * may still become a click.
 */
#include "core/input/InputController.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Input.h"

namespace VFramework::Core {

REGISTER_COMPONENT(InputController);

Ref<InputController> InputController::Instance() {
    return Single<Weak<InputController>>().Lock();
}

void InputController::Awake() {
    Single<Weak<InputController>>() = this;
}

void InputController::Update() {
    const Vec2 position = Input::PointerPosition();
    const Vec2 moved = position - std::exchange(_oldMousePos, position);
    const bool held = Input::IsPointerHeld();
    const bool wasHeld = std::exchange(_blPressed, held);

    if (held && !wasHeld) {
        _blClick = true;
        HandlersOf(InputEventType::MouseDown)(position);
    } else if (!held && wasHeld) {
        HandlersOf(InputEventType::MouseUp)(position);
        // `MouseUp` comes first, and the click follows only if no jump has cancelled it.
        if (std::exchange(_blClick, false)) HandlersOf(InputEventType::MouseClick)(position);
    } else if (_blClick) {
        // This measures one frame's movement, not the distance from the press: 15 pixels in each
        // of ten frames still make a click, while 21 in one frame do not.
        _blClick = std::abs(moved.x) <= Drag_Gap && std::abs(moved.y) <= Drag_Gap;
    } else if (held) {
        HandlersOf(InputEventType::MouseDrag)(moved);
    }
}

}  // namespace VFramework::Core
