/*
 * Builds quads from corner vertices in a buffer meant for reuse; `AddRect` feeds `AddQuad`, which
 * feeds `AddQuadIndices`.
 */
#include "engine/render/Geometry.h"

namespace Engine {

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
    glyphs = worldSpace = false;
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Read before the insert, because indices count from the start of the list: after 8 vertices,
    // the quad uses 8 to 11.
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    AddQuadIndices(first, first + 1, first + 2, first + 3);
}

void Geometry::AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color, float edge) {
    AddQuad({{min, 0}, uvMin, color, edge}, {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color, edge},
            {{max, 0}, uvMax, color, edge}, {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color, edge});
}

}  // namespace Engine
