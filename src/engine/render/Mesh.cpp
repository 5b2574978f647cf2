/*
 * Validates the arrays once on construction and measures the radius; afterwards only the outline
 * normals can be replaced, each time raising the revision.
 */
#include "engine/render/Mesh.h"

namespace Engine {

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    const size_t count = _data.positions.size();
    const auto absentOrWhole = [&](const auto& values) { return values.empty() || values.size() == count; };
    if (_data.normals.size() != count || !absentOrWhole(_data.uvs) || !absentOrWhole(_data.colors))
        throw std::runtime_error("the mesh's vertex arrays differ in length");
    // With 4 vertices the highest index allowed is 3. An empty index list passes.
    if (_data.indices.size() % 3 != 0 || std::ranges::any_of(_data.indices, [&](size_t i) { return i >= count; }))
        throw std::runtime_error("the mesh's indices do not make triangles");
    for (const Vec3& position : _data.positions) _radius = std::max(_radius, glm::length(position));
}

void Mesh::SetOutlineNormals(std::vector<Vec3> normals) {
    if (normals.size() != _data.positions.size())
        throw std::invalid_argument("A mesh needs one normal for each vertex");
    _outlineNormals = std::move(normals);
    // The first increment also makes `OutlineNormals` switch from the mesh's own normals to these.
    ++_revision;
}

}  // namespace Engine
