/// Where an effect lies. Effects are authored flat and in canvas units. On a canvas they lie in their node's plane; in
/// the 3D scene they face the camera, at 100 units to a world unit. So one template serves both.
#pragma once

#include "engine/render/Geometry.h"

namespace Engine {

class Node;

/// One authored unit along each of the effect's axes, in the world.
struct EffectPlane {
    /// Also tells `geometry` that its positions are the world's.
    static EffectPlane Of(const Node& node, Geometry& geometry);

    Vec3 ToWorld(Vec2 offset) const { return right * offset.x + up * offset.y; }

    Vec3 right, up;
};

}  // namespace Engine
