// Motions of the flat interface: flights that move only x and y, and the entrance of event panels.
#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace VFramework::HotFix {

/// Curves here keep the z of their end point throughout. Like all flights they have no target, so only the returned
/// tween can stop one.
class MotionExtend {
public:
    static Vec3 GetPoint(float t, Vec3 sPos, Vec3 p1, Vec3 ePos);
    static Vec3 GetPoint(float t, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos);

    static Tween DoBezier2D(const Ref<Node>& self, Vec3 p1, Vec3 p2, Vec3 p3, Seconds duration);
    static Tween DoBezier2D(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos);
    static Tween DoLocalBezier2D(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos);

    /// Fades the panel in while it drops onto the place where it is now.
    static void PlayFadeMoveIn(const Ref<Node>& self);
};

class MotionUtils {
public:
    /// Kills the tweens of the node, and those of every node, image and text below it. Group fades run on.
    static void StopAllMotions(const Ref<Node>& node);
};

}  // namespace VFramework::HotFix
