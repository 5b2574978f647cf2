/// Gathers graphics into few draw calls. A graphic joins an earlier call with the same state whenever nothing that it
/// overlaps has been drawn since, so texts and sprites of several atlases may alternate freely and still look as if
/// drawn one by one.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class Batcher {
public:
    explicit Batcher(DrawList& list) : _list(list) {}

    /// `indices` count from `firstVertex` of the draw list. Boundless graphics keep their order.
    void Add(const DrawState& state, std::span<const uint32_t> indices, uint32_t firstVertex, const Box& bounds);
    /// Turns what was added into commands.
    void Flush(const Mat4& projection);

private:
    struct Batch {
        DrawState state;
        Box bounds;
        std::vector<Box> members;
        std::vector<uint32_t> indices;
    };

    Batch& BatchFor(const DrawState& state, const Box& bounds);

    DrawList& _list;
    std::vector<Batch> _batches;  // those past `_used` keep their memory for later
    size_t _used = 0;
};

}  // namespace Engine
