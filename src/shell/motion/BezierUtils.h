/// Bezier curves of any order, as single points or as lists of points along the way.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class BezierUtils {
public:
    /// The point at `t` of the curve over all the control points; zero when there are none.
    static Vec3 Bezier(std::span<const Vec3> points, float t);

    static Vec3 CalculateLineBezierPoint(float t, Vec3 p0, Vec3 p1);
    /// The quadratic curve.
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    /// The cubic curve.
    static Vec3 CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    /// `segmentNum` points at even steps of t, without the start point. Each is also written to the log.
    static std::vector<Vec3> GetLineBezierList(Vec3 p0, Vec3 p1, int segmentNum);
    static std::vector<Vec3> GetCubicBezierList(Vec3 p0, Vec3 p1, Vec3 p2, int segmentNum);
    static std::vector<Vec3> GetThreePowerBezierList(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segmentNum);
    static std::vector<Vec3> GetPowerBezierList(std::span<const Vec3> points, int segmentNum);

    static float fact(int n);
};

}  // namespace Shell
