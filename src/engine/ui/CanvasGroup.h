/// Fades a whole subtree of a canvas, and shuts off its input. Groups within groups multiply.
#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

class CanvasGroup : public Drawable {
public:
    RECORD(CanvasGroup);
    FIELD(float, alpha, 1.f);
    FIELD(bool, interactable, true);    ///< false: its controls take the pointer but do nothing
    FIELD(bool, blocksRaycasts, true);  ///< false: the pointer goes through

    CanvasGroup() : Drawable(Role::Group) {}

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    Tween FadeTo(float to, Seconds duration);
};

}  // namespace Engine
