/// Tweens a number or a colour that is a field of `owner`. The tween ends with its owner, so the field outlives it.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Math.h"

namespace Engine {

template <class T>
Tween TweenField(const Ref<Object>& owner, T& field, T to, Seconds duration) {
    const auto set = [&field](Vec4 value) {
        if constexpr (std::is_same_v<T, float>) {
            field = value.x;
        } else {
            field = value;
        }
    };
    return Tween::Property(owner, [&field] { return Vec4(field); }, set, Vec4(to), duration);
}

}  // namespace Engine
