/*
 * Keeps yaw and pitch as its state, and Place derives the node's rotation and position from them
 * and the target. The node moves only on LookAt or ForceLookAt, so a target that moves is not
 * followed in between.
 */
#include "shell/visual/LookAtExtend.h"

#include "engine/App.h"
#include "engine/base/Log.h"
#include "engine/scene/Registry.h"

namespace Shell {

using namespace Engine;

REGISTER_COMPONENT(LookAtExtend);

void LookAtExtend::LookAt(float dx, float dy) {
    if (!isOpen || !_target) return;
    // At the default speed, 540 pixels on a 1080-wide screen turn it by 100 degrees.
    _yaw += xSpeed * dx / Screen::Size().x;
    if (allowYTilt) _pitch = ClampPitch(_pitch - ySpeed * dy / Screen::Size().y);
    Place();
    Log::Info(fmt::format("x = {0}, y = {1}", _yaw, _pitch));
}

void LookAtExtend::ForceLookAt(float yaw, float pitch) {
    if (!isOpen || !_target) return;
    _yaw = yaw;
    _pitch = ClampPitch(pitch);
    Place();
}

void LookAtExtend::Awake() {
    if (!target.empty()) _target = GetNode()->Find(target);
}

float LookAtExtend::ClampPitch(float pitch) const {
    if (pitch < -360) pitch += 360;
    if (pitch > 360) pitch -= 360;
    return yMinLimit == 0 && yMaxLimit == 0 ? pitch : glm::clamp(pitch, yMinLimit, yMaxLimit);
}

void LookAtExtend::Place() {
    const Quat rotation = Euler(_pitch, _yaw, 0);
    GetNode()->SetRotation(rotation);
    // `pivotOffset` is added after the rotation, so it keeps to world axes as the camera circles.
    GetNode()->SetPosition(_target->Position() + rotation * Vec3(0, 0, -distance) + pivotOffset);
}

}  // namespace Shell
