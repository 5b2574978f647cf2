// Vectors, rotations, colours and rectangles. Axes are left-handed (x right, y up, z away from the player) and angles
// are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and straight alpha, 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kClear{0, 0, 0, 0};

/// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

/// Rounds halves to even. Like the two below, it saturates, and gives 0 for a NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Holds the value within 0 and 1; a NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}
/// Mixes by `t` held within 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// The remainder that is never negative.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

/// One step of a critically damped spring that reaches `target` in about `smoothTime`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// A rectangle by its bottom-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
