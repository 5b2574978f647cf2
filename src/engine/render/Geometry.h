/// The textured triangles that a graphic hands to the renderer each frame. The renderer lends one instance to every
/// graphic in turn, so filling it allocates nothing.
#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Texture;

/// A colour as four bytes, with straight alpha.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    Color32() = default;
    Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}
    bool operator==(const Color32&) const = default;

private:
    static uint8_t Byte(float channel) { return uint8_t(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }
};

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
    float edge = 0;  ///< glyphs only: the distance-field value at which the shape ends
};

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    const Texture* texture = nullptr;  ///< none: plain colour. The graphic keeps it alive.
    bool glyphs = false;               ///< the coordinates are those of the glyph atlas
    bool worldSpace = false;           ///< the positions are the world's, not the node's

    /// Set by the renderer: the screen's axes in the world, for quads that face the camera.
    Vec3 viewRight{1, 0, 0}, viewUp{0, 1, 0};

    void Clear();
    /// The corners go round the quad, either way.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddQuadIndices(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        for (uint32_t index : {a, b, c, a, c, d}) indices.push_back(index);
    }
    /// `uvMin` belongs to the corner `min`.
    void AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color32 color, float edge = 0);
};

}  // namespace Engine
