/*
 * Works out directions, view angles, point-in-shape tests and the corners of rectangles and
 * sectors. The shape tests use x and z and ignore height; they rest on cross products, whose sign
 * tells on which side of an edge a point lies. The corner builders reduce a rotation to its yaw
 * and lay out headings in the same plane.
 */
#include "core/util/Vector3MathUtils.h"

namespace VFramework::Core::Vector3MathUtils {
namespace {

constexpr float Epsilon = 0.00001f;

Vec3 NormalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    // Vectors this short give zero, which avoids dividing by a zero length.
    return length > Epsilon ? v / length : Vec3(0);
}

/// Its sign tells on which side of the line from `a` to `b` the point lies.
float Side(Vec3 point, Vec3 a, Vec3 b) {
    return Multiply(point.x, point.z, b.x, b.z, a.x, a.z);
}

/// The unit vector at this angle from x towards z.
Vec3 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees))};
}

}  // namespace

bool IsZero(float v, float) {
    return std::abs(v) < Epsilon;
}

Vec3 Vector3ZeroY(Vec3 v) {
    return {v.x, 0, v.z};
}

Vec3 GetDirection2D(Vec3 to, Vec3 from) {
    return NormalizedOrZero(Vector3ZeroY(to - from));
}

float GetDistance2D(Vec3 to, Vec3 from) {
    return glm::length(Vector3ZeroY(to - from));
}

Vec3 GetEulerAngles(Vec3 startPos, Vec3 targetPos) {
    const Vec3 direction = NormalizedOrZero(targetPos - startPos);
    // Looking up is a negative pitch, so straight up is -90, wrapped to 270. The clamp keeps
    // rounding from pushing the value outside what asin accepts.
    const float pitch = glm::degrees(std::asin(std::clamp(-direction.y, -1.0f, 1.0f)));
    // Measured from z towards x: a target straight along x has a yaw of 90.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    return {Engine::Repeat(pitch, 360), Engine::Repeat(yaw, 360), 0};
}

double CrossProduct(double x1, double y1, double x2, double y2) {
    return x1 * y2 - y1 * x2;
}

float Multiply(float p1x, float p1y, float p2x, float p2y, float p0x, float p0y) {
    // The cross product of the vectors from p0 to p1 and from p0 to p2; zero when the three points
    // are in line.
    return (p1x - p0x) * (p2y - p0y) - (p2x - p0x) * (p1y - p0y);
}

bool IsInTriangle(double x1, double y1, double x2, double y2, double x3, double y3, double x, double y) {
    // Swapping two corners gives the triangle a fixed winding, so that inside means a cross
    // product of at least 0 for each edge. Points on an edge count as inside.
    if (CrossProduct(x2 - x1, y2 - y1, x3 - x1, y3 - y1) < 0) {
        std::swap(x2, x3);
        std::swap(y2, y3);
    }
    return CrossProduct(x2 - x1, y2 - y1, x - x1, y - y1) >= 0 && CrossProduct(x3 - x2, y3 - y2, x - x2, y - y2) >= 0 &&
           CrossProduct(x1 - x3, y1 - y3, x - x3, y - y3) >= 0;
}

bool IsInPoints(Vec3 target, std::span<const Vec3> points) {
    // A fan around the first point: four points give the triangles 0-1-2 and 0-2-3. This suits
    // convex outlines; fewer than three points contain nothing.
    for (size_t i = 2; i < points.size(); ++i) {
        const Vec3 a = points[0], b = points[i - 1], c = points[i];
        if (IsInTriangle(a.x, a.z, b.x, b.z, c.x, c.z, target.x, target.z)) return true;
    }
    return false;
}

bool CalPoint(Vec3 point, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3) {
    // Opposite edges are taken in the same direction, so a point between them has opposite signs
    // and a product of 0 or less. The corners must therefore be given in order around the shape.
    return Side(point, v1, v0) * Side(point, v2, v3) <= 0 && Side(point, v1, v2) * Side(point, v0, v3) <= 0;
}

bool IsInRect(Vec3 startPos, Quat rotation, Vec3 pos, float radius) {
    // The start is the middle of the near edge: the square reaches half of radius to either side
    // and a full radius ahead.
    const Vec3 across = rotation * Vec3(radius / 2, 0, 0);
    const Vec3 ahead = rotation * Vec3(0, 0, radius);
    const Vec3 nearLeft = startPos - across, nearRight = startPos + across;
    return CalPoint(pos, nearLeft + ahead, nearRight + ahead, nearRight, nearLeft);
}

std::array<Vec3, 4> GetRectPoints(Quat rot, float width, float height) {
    const float yaw = Engine::EulerAngles(rot).y;
    // Yaw turns from z towards x, Heading from x towards z, hence the minus sign here and the 90 -
    // yaw below.
    const Vec3 across = Heading(-yaw) * (width / 2);
    const Vec3 ahead = Heading(90 - yaw) * height;
    // Relative to the origin, in the order near left, near right, far right, far left.
    return {-across, across, ahead + across, ahead - across};
}

std::array<Vec3, 4> GetSectorPoints(Quat rot, Vec3 pos, float range, float degree) {
    const float middle = 90 - Engine::EulerAngles(rot).y;
    // The tip, the middle of the arc and its two ends: with a yaw of 0 and 60 degrees, the
    // headings are 90, 120 and 60.
    return {pos, pos + Heading(middle) * range, pos + Heading(middle + degree / 2) * range,
            pos + Heading(middle - degree / 2) * range};
}

}  // namespace VFramework::Core::Vector3MathUtils
