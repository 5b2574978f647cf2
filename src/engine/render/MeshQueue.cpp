/*
 * Collects an entry for each material a renderer draws with and turns the entries into draw
 * commands. `Add` and `AddPass` fill `_entries`; `Flush` has `Sort` order them, appends commands
 * and instances to the borrowed draw list and empties the queue. `_groups` points into `_entries`,
 * so its pointers go stale once entries are added or cleared; `Sort` rebuilds them.
 */
#include "engine/render/MeshQueue.h"

#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {

bool IsOutline(Shader shader) {
    return shader == Shader::OutlineMask || shader == Shader::OutlineFill;
}

MeshQueue::Pass PassOf(Shader shader, float alpha) {
    using enum MeshQueue::Pass;
    if (IsOutline(shader)) return shader == Shader::OutlineMask ? OutlineMask : OutlineFill;
    return shader == Shader::Translucent || alpha < 1 ? Translucent : Opaque;
}

}  // namespace

void MeshQueue::Add(const MeshRenderer& renderer, const Mat4& modelView, float alpha, float light, const Box& clip) {
    // Glm stores matrices by column, so the transpose yields rows; the last is dropped, being 0,
    // 0, 0, 1 for an affine matrix.
    const Mat4 rows = glm::transpose(modelView);
    const MeshInstance instance{{rows[0], rows[1], rows[2]}, renderer.tint * Color(1, 1, 1, alpha), light};
    bool hasSurface = false;
    for (const Ref<Material>& material : renderer.materials) {
        if (!material) continue;
        hasSurface |= !IsOutline(material->GetShader());
        AddPass(renderer, material.Get(), instance, clip);
    }
    if (!hasSurface) AddPass(renderer, nullptr, instance, clip);
}

void MeshQueue::AddPass(const MeshRenderer& renderer, const Material* material, MeshInstance instance,
                        const Box& clip) {
    const Shader shader = material ? material->GetShader() : Shader::Glossy;
    instance.texture = renderer.mainTexture.Get();
    if (material) {
        // `instance` is a copy, so one material's colour does not carry over to the next. A tint
        // alpha of 1 times a colour alpha of 0.5 moves a surface to Translucent.
        instance.tint *= material->GetVector("_Color", kWhite);
        if (!instance.texture) instance.texture = material->GetTexture("_MainTex").Get();
    }
    const Pass pass = PassOf(shader, instance.tint.a);
    const DrawState state{.shader = shader,
                          .material = material,
                          .mesh = renderer.mesh.Get(),
                          .clip = clip,
                          .blend = pass != Pass::Opaque,
                          .depthTest = true};
    _entries.push_back({pass, state, instance});
}

void MeshQueue::Sort() {
    _groups.clear();
    _order.clear();
    for (const Entry& entry : _entries) {
        const size_t group = std::ranges::find(_groups, entry.state, &Entry::state) - _groups.begin();
        if (group == _groups.size()) _groups.push_back(&entry);
        const float depth = entry.instance.modelView[2].w;
        // `group` is below the number of entries, so passes cannot overlap: with 5 entries, opaque
        // keys end at 4 and translucent group 2 becomes 7. Negating the depth reverses the order
        // within a group.
        _order.push_back(
            {size_t(entry.pass) * _entries.size() + group, entry.pass == Pass::Opaque ? depth : -depth, _order.size()});
    }
    std::ranges::sort(_order, [](const SortKey& a, const SortKey& b) {
        // The entry index settles ties, as the sort is not stable.
        return a.group != b.group ? a.group < b.group : a.depth != b.depth ? a.depth < b.depth : a.entry < b.entry;
    });
}

void MeshQueue::Flush(const Mat4& projection, const Box& area) {
    if (_entries.empty()) return;
    Sort();
    _list.commands.push_back({DrawCommand::Kind::ClearDepth, {.clip = area}});
    for (size_t i = 0; i < _order.size(); ++i) {
        const Entry& entry = _entries[_order[i].entry];
        // Each group is one run after sorting, so groups 0, 0, 3 give two commands, holding 2 and
        // 1 instances.
        if (i == 0 || _order[i].group != _order[i - 1].group) {
            _list.commands.push_back(
                {DrawCommand::Kind::Meshes, entry.state, projection, uint32_t(_list.instances.size())});
        }
        _list.instances.push_back(entry.instance);
        ++_list.commands.back().count;
    }
    _entries.clear();
}

}  // namespace Engine
