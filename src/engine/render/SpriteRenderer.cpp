/*
 * Builds a sprite's quads around the node's origin or, for a billboard, places them in the world
 * itself, turned towards the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Populate(Geometry& geometry) {
    if (!sprite) return;
    const Vec2 half = (size == Vec2(0) ? sprite->NativeSize() / Canvas::kUnitsPerWorldUnit : size) / 2.f;
    geometry.texture = sprite->texture.Get();
    sprite->AddSliced(geometry, Rect::FromCorners(-half, half), 1 / Canvas::kUnitsPerWorldUnit, color);
    if (!billboard) return;

    const Vec3 centre = GetNode()->Position(), scale = GetNode()->WorldScale();
    geometry.worldSpace = true;
    // The node's scale and position go in here, but not its rotation: the camera's right and up
    // axes take its place.
    for (Vertex& vertex : geometry.vertices) {
        const Vec3 offset = vertex.position * scale;
        vertex.position = centre + geometry.viewRight * offset.x + geometry.viewUp * offset.y;
    }
}

}  // namespace Engine
