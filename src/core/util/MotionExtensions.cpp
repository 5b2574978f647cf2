/*
 * Animates a node along a Bezier curve by running a value from 0 to 1 and writing the curve's
 * point at each step. The public flights differ in the setter they pass to Fly and in the number
 * of points.
 */
#include "core/util/MotionExtensions.h"

#include "core/util/Bezier.h"

namespace VFramework::Core {
namespace {

// The setter is a member pointer, so one body serves position, local position and scale. Three
// points choose the quadratic GetPoint, four the cubic.
template <class... Points>
Tween Fly(const Ref<Node>& node, void (Node::*write)(Vec3), Seconds duration, Points... points) {
    // Captured by value, because the step runs long after this call has returned.
    const auto step = [=](float t) { (*node.*write)(MotionExtensions::GetPoint(t, points...)); };
    return Tween::Value(0, 1, duration, step).SetLink(node);
}

}  // namespace

Vec3 MotionExtensions::GetPoint(float t, Vec3 sPos, Vec3 p1, Vec3 ePos) {
    return Bezier::Quadratic(t, sPos, p1, ePos);
}

Vec3 MotionExtensions::GetPoint(float t, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos) {
    return Bezier::Cubic(t, sPos, p1, p2, ePos);
}

Tween MotionExtensions::DoBezier(const Ref<Node>& self, Vec3 sPos, Vec3 p, Vec3 ePos, Seconds duration) {
    return Fly(self, &Node::SetPosition, duration, sPos, p, ePos);
}

Tween MotionExtensions::DoLocalBezier(const Ref<Node>& self, Vec3 sPos, Vec3 p, Vec3 ePos, Seconds duration) {
    return Fly(self, &Node::SetLocalPosition, duration, sPos, p, ePos);
}

// The duration comes before the points here, but after them in the quadratic form.
Tween MotionExtensions::DoBezier(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos) {
    return Fly(self, &Node::SetPosition, duration, sPos, p1, p2, ePos);
}

Tween MotionExtensions::DoLocalBezier(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos) {
    return Fly(self, &Node::SetLocalPosition, duration, sPos, p1, p2, ePos);
}

Tween MotionExtensions::DoBezierScale(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos) {
    return Fly(self, &Node::SetLocalScale, duration, sPos, p1, p2, ePos);
}

// Linked to no node, unlike the flights, so what the callbacks use must last until the tween ends
// or is stopped.
Tween MotionExtensions::NumberTo(Seconds duration, float start, float end, Action<float> callback,
                                 Action<> completeAction) {
    return Tween::Value(start, end, duration, std::move(callback)).OnComplete(std::move(completeAction));
}

}  // namespace VFramework::Core
