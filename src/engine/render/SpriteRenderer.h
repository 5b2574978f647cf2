/// A sprite in the scene, centred on its node, at 100 canvas units to a world unit.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class SpriteRenderer : public Graphic {
public:
    RECORD_EXTENDS(SpriteRenderer, Graphic);
    FIELD(Ref<Sprite>, sprite);
    FIELD(Vec2, size);              ///< in world units, nine-sliced; zero: the sprite's own
    FIELD(bool, billboard, false);  ///< always faces the camera

    void Populate(Geometry& geometry) override;
};

}  // namespace Engine
