/*
 * Measures one authored unit in the world: the node's matrix columns on a canvas, or the view's
 * axes times its scale, without its rotation.
 */
#include "engine/anim/EffectPlane.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace Engine {

EffectPlane EffectPlane::Of(const Node& node, Geometry& geometry) {
    geometry.worldSpace = true;
    if (node.GetComponentInParent<Canvas>()) return {node.WorldMatrix()[0], node.WorldMatrix()[1]};
    const Vec3 scale = node.WorldScale() / Canvas::kUnitsPerWorldUnit;
    return {geometry.viewRight * scale.x, geometry.viewUp * scale.y};
}

}  // namespace Engine
