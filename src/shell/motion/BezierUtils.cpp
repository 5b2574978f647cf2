/*
 * Evaluates Bezier curves with fixed formulas for two to four control points, or with a general
 * sum for any number. The path builders all pass through `GetPowerBezierList`, which samples the
 * general sum.
 */
#include "shell/motion/BezierUtils.h"

#include "core/util/Bezier.h"

namespace Shell {

namespace Formula = VFramework::Core::Bezier;

Vec3 BezierUtils::Bezier(std::span<const Vec3> points, float t) {
    const int order = static_cast<int>(points.size()) - 1;
    Vec3 point(0);
    for (int k = 0; k <= order; ++k) {
        // The weight of each point is the binomial term: for four points and k = 1 it is 6 / 1 / 2
        // = 3, which at t = 0.5 gives 3 * 0.25 * 0.5 = 0.375.
        const float binomial = fact(order) / fact(k) / fact(order - k);
        point +=
            binomial * std::pow(1 - t, static_cast<float>(order - k)) * std::pow(t, static_cast<float>(k)) * points[k];
    }
    return point;
}

Vec3 BezierUtils::CalculateLineBezierPoint(float t, Vec3 p0, Vec3 p1) {
    return Formula::Linear(t, p0, p1);
}

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return Formula::Quadratic(t, p0, p1, p2);
}

Vec3 BezierUtils::CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return Formula::Cubic(t, p0, p1, p2, p3);
}

std::vector<Vec3> BezierUtils::GetLineBezierList(Vec3 p0, Vec3 p1, int segmentNum) {
    return GetPowerBezierList(std::array{p0, p1}, segmentNum);
}

std::vector<Vec3> BezierUtils::GetCubicBezierList(Vec3 p0, Vec3 p1, Vec3 p2, int segmentNum) {
    return GetPowerBezierList(std::array{p0, p1, p2}, segmentNum);
}

std::vector<Vec3> BezierUtils::GetThreePowerBezierList(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segmentNum) {
    return GetPowerBezierList(std::array{p0, p1, p2, p3}, segmentNum);
}

std::vector<Vec3> BezierUtils::GetPowerBezierList(std::span<const Vec3> points, int segmentNum) {
    std::vector<Vec3> path;
    // Counting from 1 skips the start and ends exactly at t = 1: four segments give 0.25, 0.5,
    // 0.75 and 1. A count of zero or less gives an empty path.
    for (int i = 1; i <= segmentNum; ++i) {
        const Vec3 point = path.emplace_back(Bezier(points, static_cast<float>(i) / segmentNum));
        Log::Info(fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z));
    }
    return path;
}

float BezierUtils::fact(int n) {
    // A float holds factorials up to 34!, where a 32-bit int would stop at 12!.
    return n <= 1 ? 1.0f : n * fact(n - 1);
}

}  // namespace Shell
