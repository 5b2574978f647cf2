/// One frame as the graphics card will get it. It points into the scene, so it is good only until the scene changes.
#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace Engine {

class Mesh;
class PostEffect;

/// An upright box of screen pixels.
struct Box {
    Vec2 min{-INFINITY}, max{INFINITY};

    static Box Nothing() { return {Vec2(INFINITY), Vec2(-INFINITY)}; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Holds(const Box& o) const {
        return min.x <= o.min.x && o.max.x <= max.x && min.y <= o.min.y && o.max.y <= max.y;
    }
    Box Within(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Box Around(const Box& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    bool operator==(const Box&) const = default;
};

/// What has to be the same for two things to share a draw call.
struct DrawState {
    Shader shader = Shader::Sprite;
    const Material* material = nullptr;
    const Texture* texture = nullptr;  ///< of graphics; a mesh has its own in each instance
    const Mesh* mesh = nullptr;
    Box clip;
    bool glyphs = false;
    bool blend = true;
    bool depthTest = false;

    bool operator==(const DrawState&) const = default;
};

struct MeshInstance {
    std::array<Vec4, 3> modelView;  ///< rows
    Color tint;
    float light = 1;
    float layer = 0;  ///< of the texture array; the device fills it in
    const Texture* texture = nullptr;
};

struct DrawCommand {
    enum class Kind { Graphics, Meshes, ClearDepth, Effect };

    Kind kind = Kind::Graphics;
    DrawState state;
    Mat4 projection{1};
    uint32_t first = 0, count = 0;  ///< indices of graphics, instances of meshes
    PostEffect* effect = nullptr;
};

struct DrawList {
    glm::ivec2 size;
    std::vector<Vertex> vertices;  ///< their colours are premultiplied
    std::vector<uint32_t> indices;
    std::vector<MeshInstance> instances;
    std::vector<DrawCommand> commands;
    /// Pictures that a backdrop hides this frame. The device sends them to the card while nothing shows them, so that
    /// lifting the backdrop costs no frame of uploads.
    std::vector<const Texture*> covered;
};

}  // namespace Engine
