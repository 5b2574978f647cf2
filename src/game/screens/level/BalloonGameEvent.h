/// Turns touches on the board into turns and taps: a press outlines the balloon under the finger, a drag turns the
/// board, and a release that was no drag taps the nearest resting balloon.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace Engine {
class Camera;
struct PointerEvent;
}  // namespace Engine

namespace HotFix {

class BalloonGameEvent : public LevelPart {
public:
    using LevelPart::LevelPart;

    /// Starts listening on the window's input node, and looking into the scene through `camera`.
    void BindWindow(const Ref<Camera>& camera);
    /// While off, every pointer event is ignored.
    void SetEnabled(bool enabled) { _isEnable = enabled; }
    bool IsEnabled() const { return _isEnable; }
    /// Degrees that the board turns for each pixel of a drag.
    float RotationSpeed() const { return _rotationSpeed; }

    /// The balloon that a release at this pixel would tap, if any.
    Ref<Balloon> PickBalloon(Vec2 screenPoint) const;

    /// Leaves alone a balloon that is about to pop, and lights none in the bar.
    static void SetOutline(const Ref<Balloon>& balloon, bool status);

private:
    void OnPointerDown(const PointerEvent& event);
    void OnPointerDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);

    Bound<Node> _3DGameEvent{this, "Content/3DGameEvent"};
    Ref<Camera> _camera3D;
    Ref<Balloon> _balloon;  // outlined by the press
    Vec2 _touchPoint{0};
    float _rotationSpeed = 0.2f;
    bool _isRotate = false;
    bool _isEnable = false;
};

}  // namespace HotFix
