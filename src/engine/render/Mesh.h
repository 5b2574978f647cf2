/// Triangles with their normals, texture coordinates and colours (.mesh, see docs/asset-formats.md). A mesh is checked
/// when it is made and never changes afterwards, but for the normals that an outline grows along.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"

namespace Engine {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;     ///< may be empty
    std::vector<Vec4> colors;  ///< may be empty
    std::vector<uint16_t> indices;
};

class Mesh : public Asset {
public:
    /// Throws when the arrays do not agree.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return _data; }
    size_t TriangleCount() const { return _data.indices.size() / 3; }
    /// Of the sphere around the origin that holds every vertex.
    float Radius() const { return _radius; }

    /// The fourth set of texture coordinates, one for each vertex; the mesh's own normals until it is set.
    const std::vector<Vec3>& OutlineNormals() const { return _revision ? _outlineNormals : _data.normals; }
    void SetOutlineNormals(std::vector<Vec3> normals);
    int Revision() const { return _revision; }

private:
    MeshData _data;
    std::vector<Vec3> _outlineNormals;
    float _radius = 0;
    int _revision = 0;
};

}  // namespace Engine
