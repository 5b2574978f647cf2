/*
 * Gathers graphics into batches of equal state and writes each batch to the draw list as one
 * command. Add picks a batch and appends its indices; Flush emits the batches in order of creation
 * and starts over, so nothing added later can join a call from before the Flush.
 */
#include "engine/render/Batcher.h"

namespace Engine {

void Batcher::Add(const DrawState& state, std::span<const uint32_t> indices, uint32_t firstVertex, const Box& bounds) {
    Batch& batch = BatchFor(state, bounds);
    batch.bounds = batch.bounds.Around(bounds);
    batch.members.push_back(bounds);
    const size_t start = batch.indices.size();
    batch.indices.resize(start + indices.size());
    // Indices become absolute in the draw list: index 2 with `firstVertex` 40 is stored as 42.
    std::ranges::transform(indices, batch.indices.data() + start, [=](uint32_t index) { return firstVertex + index; });
}

void Batcher::Flush(const Mat4& projection) {
    for (Batch& batch : std::span(_batches).first(std::exchange(_used, 0))) {
        _list.commands.push_back({DrawCommand::Kind::Graphics, batch.state, projection, uint32_t(_list.indices.size()),
                                  uint32_t(batch.indices.size())});
        _list.indices.insert(_list.indices.end(), batch.indices.begin(), batch.indices.end());
        batch.members.clear();
        batch.indices.clear();
    }
}

Batcher::Batch& Batcher::BatchFor(const DrawState& state, const Box& bounds) {
    const auto overlaps = [&](const Box& other) { return other.Overlaps(bounds); };
    // The earliest batch that will do leaves the most room for what lies on top of this graphic.
    Batch* earliest = nullptr;
    for (size_t i = _used; i-- > 0;) {
        Batch& batch = _batches[i];
        if (batch.state == state) earliest = &batch;
        // The batch's box may cover gaps between its members, so the members decide. Going further
        // back would put this graphic beneath something it overlaps; this batch itself still
        // qualifies, because its new indices are drawn last.
        if (overlaps(batch.bounds) && std::any_of(batch.members.rbegin(), batch.members.rend(), overlaps)) break;
    }
    if (earliest) return *earliest;

    if (_used == _batches.size()) _batches.emplace_back();
    Batch& fresh = _batches[_used++];
    fresh.state = state;
    fresh.bounds = Box::Nothing();
    return fresh;
}

}  // namespace Engine
