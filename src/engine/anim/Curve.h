#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Engine {

ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
     OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
     InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// The ease's value for a progress of 0 to 1.
float Evaluate(Ease ease, float progress);

/// A named ease, or an authored curve through keys that never overshoots them.
class Curve {
public:
    Curve(Ease ease = Ease::OutQuad) : _ease(ease) {}
    /// Keys of (time, value) in rising time.
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}
    /// Reads an ease's name, or keys as "time value, time value, ...".
    static std::optional<Curve> Parse(std::string_view text);

    float Evaluate(float time) const;

private:
    float SlopeAt(size_t key) const;

    Ease _ease = Ease::OutQuad;
    std::vector<Vec2> _keys;
};

}  // namespace Engine
