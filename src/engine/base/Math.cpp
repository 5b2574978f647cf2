/*
 * Converts colours, angles and numbers, and steps a damped spring. Euler and EulerAngles are a
 * pair: the matrix entries the second reads follow from the multiplication order in the first, so
 * they must change together.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <limits>

namespace Engine {
namespace {

int Saturate(double whole) {
    // clamp lets a NaN through, and casting one to int is undefined.
    if (std::isnan(whole)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const size_t digits = text.size() == 3 ? 1 : 2;
    // Alpha stays 1 unless the text has eight digits.
    Color color = kWhite;
    for (size_t channel = 0; channel * digits < text.size(); ++channel) {
        const char* first = text.data() + channel * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1g" ends short and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single "f" is 15/15 and "ff" is 255/255, so both forms reach exactly 1.
        color[static_cast<int>(channel)] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return color;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // With this order the entry is minus the sine of the x angle.
    const float sinPitch = -m[2][1];
    Vec3 angles;
    if (std::abs(sinPitch) < 0.99999f) {
        angles = {std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
    } else {  // Straight up or down, yaw and roll share one axis; the yaw takes it all.
        angles = {std::copysign(kPi / 2, sinPitch), std::atan2(-m[0][2], m[0][0]), 0};
    }
    angles = glm::degrees(angles);
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, but -0.00001 becomes 0, because adding 360 would round to 360 itself.
        angles[axis] = angles[axis] < -1e-4f ? angles[axis] + 360 : std::max(angles[axis], 0.0f);
    }
    return angles;
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = current - target;
    // This is the spring's exact solution, so for a fixed target two half steps match one whole
    // step, apart from rounding. It needs the old velocity, hence its place before the update.
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace Engine
