/// Clips its node's subtree to the upright box around the node's rectangle.
#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

class RectMask : public Drawable {
public:
    RectMask() : Drawable(Role::Mask) {}
};

}  // namespace Engine
