/// Gathers the meshes that share one depth buffer and orders them into instanced draw calls: opaque surfaces nearest
/// first, see-through ones farthest first, then outlines.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class MeshRenderer;

class MeshQueue {
public:
    enum class Pass { Opaque, Translucent, OutlineMask, OutlineFill };

    explicit MeshQueue(DrawList& list) : _list(list) {}

    void Add(const MeshRenderer& renderer, const Mat4& modelView, float alpha, float light, const Box& clip = {});
    bool IsEmpty() const { return _entries.empty(); }
    /// Turns what was added into commands, after one that clears the depth within `area`.
    void Flush(const Mat4& projection, const Box& area = {});

private:
    struct Entry {
        Pass pass;
        DrawState state;
        MeshInstance instance;
    };
    struct SortKey {
        size_t group;
        float depth;
        size_t entry;
    };

    void AddPass(const MeshRenderer& renderer, const Material* material, MeshInstance instance, const Box& clip);
    void Sort();

    DrawList& _list;
    std::vector<Entry> _entries;
    std::vector<const Entry*> _groups;  // the first entry of each draw call
    std::vector<SortKey> _order;
};

}  // namespace Engine
