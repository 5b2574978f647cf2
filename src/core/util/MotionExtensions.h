#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace VFramework::Core {

/// Flights along Bezier curves whose points are fixed when the flight is made. A flight ends with its node but has no
/// target, so killing the node's tweens leaves it running: keep the returned tween to stop it early.
class MotionExtensions {
public:
    static Vec3 GetPoint(float t, Vec3 sPos, Vec3 p1, Vec3 ePos);
    static Vec3 GetPoint(float t, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos);

    /// Quadratic curves of the world and of the local position.
    static Tween DoBezier(const Ref<Node>& self, Vec3 sPos, Vec3 p, Vec3 ePos, Seconds duration);
    static Tween DoLocalBezier(const Ref<Node>& self, Vec3 sPos, Vec3 p, Vec3 ePos, Seconds duration);

    /// Cubic curves of the world position, the local position and the local scale.
    static Tween DoBezier(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos);
    static Tween DoLocalBezier(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos);
    static Tween DoBezierScale(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos);

    static Tween NumberTo(Seconds duration, float start, float end, Action<float> callback = nullptr,
                          Action<> completeAction = nullptr);
};

}  // namespace VFramework::Core
