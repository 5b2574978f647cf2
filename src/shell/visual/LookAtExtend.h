/// An orbit camera: it circles a target at a fixed distance, turned by drags. It does nothing until it is open and has
/// a target.
#pragma once

#include "engine/scene/Node.h"

namespace Shell {

class LookAtExtend : public Engine::Component {
public:
    RECORD(LookAtExtend);
    FIELD(std::string, target);  ///< the path of the node to circle
    FIELD(Engine::Vec3, pivotOffset);
    FIELD(float, distance, 10.f);
    FIELD(float, xSpeed, 200.f);  ///< degrees for a drag across the whole screen
    FIELD(float, ySpeed, 260.f);
    FIELD(bool, allowYTilt, true);
    FIELD(float, yMinLimit, -30.f);  ///< both 0: the pitch is free
    FIELD(float, yMaxLimit, 30.f);
    FIELD(bool, isOpen, false);

    void SetTarget(const Engine::Ref<Engine::Node>& node) { _target = node; }

    /// Turns by a drag of so many pixels.
    void LookAt(float dx, float dy);
    void ForceLookAt(float yaw, float pitch);

private:
    void Awake() override;
    float ClampPitch(float pitch) const;
    void Place();

    Engine::Weak<Engine::Node> _target;
    float _yaw = 0;
    float _pitch = 0;
};

}  // namespace Shell
