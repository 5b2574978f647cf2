/*
 * Hands the colour, or its alpha alone, to a tween, so that a fade leaves the tint as it is.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/TweenField.h"

namespace Engine {

Tween Graphic::ColorTo(Color to, Seconds duration) {
    return TweenField(this, color, to, duration);
}

Tween Graphic::FadeTo(float to, Seconds duration) {
    return TweenField(this, color.a, to, duration);
}

}  // namespace Engine
