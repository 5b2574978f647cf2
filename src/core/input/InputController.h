#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VFramework::Core {

enum class InputEventType { MouseDown, MouseUp, MouseDrag, MouseClick };

/// Turns the primary pointer into events, wherever on the screen it is. A press ends in a click unless the pointer
/// jumps further than `Drag_Gap` within one frame; from then on every frame is a drag. Handlers get the position in
/// pixels, or for a drag the movement.
class InputController : public Component {
public:
    RECORD_EXTENDS(InputController, Component);

    static constexpr float Drag_Gap = 20;

    /// The latest one created, if it still exists.
    static Ref<InputController> Instance();

    void AddInputEvent(InputEventType eventType, Action<Vec2> handler) {
        HandlersOf(eventType).Add(std::move(handler));
    }
    void RemoveInputEvent(InputEventType eventType, const Action<Vec2>& handler) {
        HandlersOf(eventType).Remove(handler);
    }
    bool HasEvent(InputEventType type) { return !HandlersOf(type).Empty(); }
    /// Forgets the press under way.
    void ResetInit() { _blPressed = _blClick = false; }

private:
    void Awake() override;
    void OnEnable() override { ResetInit(); }
    void OnDisable() override { ResetInit(); }
    void OnDestroy() override { _dictAllInputEvent.clear(); }
    void Update() override;

    Event<Vec2>& HandlersOf(InputEventType type) { return _dictAllInputEvent[type]; }

    std::map<InputEventType, Event<Vec2>> _dictAllInputEvent;
    bool _blPressed = false;
    bool _blClick = false;
    Vec2 _oldMousePos{0};
};

}  // namespace VFramework::Core
