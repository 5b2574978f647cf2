#pragma once

#include "engine/base/Math.h"

/// The point at `t` (0 to 1) of a Bezier curve that runs from its first control point to its last.
namespace VFramework::Core::Bezier {

using Engine::Vec3;

inline Vec3 Linear(float t, Vec3 start, Vec3 end) {
    return (1 - t) * start + t * end;
}

inline Vec3 Quadratic(float t, Vec3 start, Vec3 control, Vec3 end) {
    const float u = 1 - t;
    return u * u * start + 2 * u * t * control + t * t * end;
}

inline Vec3 Cubic(float t, Vec3 start, Vec3 control1, Vec3 control2, Vec3 end) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
}

}  // namespace VFramework::Core::Bezier
