/*
 * Gives a number's course over time, either by a named ease or by a smooth curve through authored
 * keys. Curve::Parse picks one of the two from text, and Curve::Evaluate uses the keys if there
 * are some and the ease otherwise. A named ease runs from 0 to 1 and is built from its "in"
 * formula, mirrored or halved as needed. Between keys the curve is a cubic whose slopes come from
 * SlopeAt.
 */
#include "engine/anim/Curve.h"

#include "engine/base/Strings.h"

namespace Engine {
namespace {

// Ease lists each family as in, out and in-out, so only the "in" forms need a formula.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas of one width factor, set side by side. Each pair meets at a height of 1: at t = 1
// / 2.75 the first gives 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
float BounceOut(float t) {
    constexpr float kGravity = 7.5625f, kSpan = 2.75f;
    const auto arc = [&](float centre, float height) {
        return kGravity * (t - centre / kSpan) * (t - centre / kSpan) + height;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The in-out forms of elastic and back are not two halves of the in form: each half swings wider, with a longer
// period and a larger overshoot.
float In(Family family, float t, bool inOut = false) {
    const float overshoot = inOut ? 1.70158f * 1.525f : 1.70158f, period = inOut ? 0.45f : 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // At t = 0 this is 2^-10 and not 0, which is why Evaluate answers both ends before it
        // comes here.
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    const float t = Clamp01(progress);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    // Counts from InSine, so the order of Ease and of Family must match. OutCubic is 7: 7 / 3 = 2
    // is Cubic and 7 % 3 = 1 is "out", so t = 0.5 gives 1 - 0.125 = 0.875.
    const int index = ToInt(ease) - ToInt(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return In(family, t);
    if (index % 3 == 1) return 1 - In(family, 1 - t);
    return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
}

std::optional<Curve> Curve::Parse(std::string_view text) {
    if (text.find(',') == text.npos) return ParseNumber<float>(text) ? std::nullopt : ParseEnum<Ease>(Trim(text));
    std::vector<Vec2> keys;
    for (const std::string_view key : Split(text, ',')) {
        const auto numbers = Split(key, ' ');
        if (numbers.size() != 2) return std::nullopt;
        const auto time = ParseNumber<float>(numbers[0]), value = ParseNumber<float>(numbers[1]);
        // Times must rise strictly, because the slopes and the progress between two keys divide by
        // their distance in time.
        if (!time || !value || (!keys.empty() && *time <= keys.back().x)) return std::nullopt;
        keys.emplace_back(*time, *value);
    }
    return Curve(std::move(keys));
}

// Needs at least two keys. Secants of 1 and 3 give a slope of 2 * 3 / 4 = 1.5, nearer the flatter
// side.
float Curve::SlopeAt(size_t key) const {
    const auto secant = [&](size_t from) {
        const Vec2 step = _keys[from + 1] - _keys[from];
        return step.y / step.x;
    };
    if (key == 0) return secant(0);
    if (key + 1 == _keys.size()) return secant(key - 1);
    // The harmonic mean keeps the curve between its keys; a peak or a dip is flat.
    const float before = secant(key - 1), after = secant(key);
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return Engine::Evaluate(_ease, time);
    // Written as a negation so that a NaN time also gets the first value.
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;
    size_t key = 0;
    while (_keys[key + 1].x <= time) ++key;
    const Vec2 from = _keys[key], step = _keys[key + 1] - from;
    const float t = (time - from.x) / step.x, u = 1 - t;
    // A cubic Hermite: the first part blends the two values, the second adds the slopes at both
    // ends and vanishes at the keys.
    return from.y + step.y * t * t * (3 - 2 * t) + step.x * t * u * (u * SlopeAt(key) - t * SlopeAt(key + 1));
}

}  // namespace Engine
