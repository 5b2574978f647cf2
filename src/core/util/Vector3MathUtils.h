#pragma once

#include <array>
#include <span>

#include "engine/base/Math.h"

/// Planar geometry on 3D vectors, in the horizontal x-z plane. Angles are in degrees.
namespace VFramework::Core::Vector3MathUtils {

using Engine::Quat;
using Engine::Vec3;

/// The tolerance is fixed at 0.00001 whatever is passed for it.
bool IsZero(float v, float tolerance = 0);
Vec3 Vector3ZeroY(Vec3 v);
/// A unit vector, or zero when the points stand above each other.
Vec3 GetDirection2D(Vec3 to, Vec3 from);
float GetDistance2D(Vec3 to, Vec3 from);
/// The Euler angles, each 0 to 360, that look from one point to the other with y up.
Vec3 GetEulerAngles(Vec3 startPos, Vec3 targetPos);

double CrossProduct(double x1, double y1, double x2, double y2);
/// The cross product of p1 and p2, both taken relative to p0.
float Multiply(float p1x, float p1y, float p2x, float p2y, float p0x, float p0y);

/// The border counts as inside, and the corners may wind either way.
bool IsInTriangle(double x1, double y1, double x2, double y2, double x3, double y3, double x, double y);
/// Inside the fan of triangles that spreads from the polygon's first point.
bool IsInPoints(Vec3 target, std::span<const Vec3> points);
/// Between both pairs of opposite sides of the quadrilateral v0 to v3.
bool CalPoint(Vec3 point, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3);
/// Inside the square of side `radius` that lies ahead of `startPos`.
bool IsInRect(Vec3 startPos, Quat rotation, Vec3 pos, float radius);

/// The corners of a rectangle that lies ahead of the origin: near left, near right, far right, far left.
std::array<Vec3, 4> GetRectPoints(Quat rot, float width, float height);
/// A sector's apex, the middle of its arc and the arc's two ends.
std::array<Vec3, 4> GetSectorPoints(Quat rot, Vec3 pos, float range, float degree);

}  // namespace VFramework::Core::Vector3MathUtils
