/// Draws a mesh once with each of its materials: through a camera, or at its place in the order of a canvas above it.
/// Renderers that differ only in texture, tint and pose share one draw call.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

using MaterialList = std::vector<Ref<Material>>;

class MeshRenderer : public Drawable {
public:
    RECORD(MeshRenderer);
    FIELD(Ref<Mesh>, mesh);
    /// Unless one of them draws a surface, the mesh is drawn plainly glossy as well.
    FIELD(MaterialList, materials);
    FIELD(Ref<Texture>, mainTexture);  ///< takes the place of the materials' "_MainTex"
    FIELD(Color, tint, kWhite);

    MeshRenderer() : Drawable(Role::Mesh) {}

    void SetMesh(Ref<Mesh> value) { mesh = std::move(value); }
    void SetMainTexture(Ref<Texture> value) { mainTexture = std::move(value); }
};

/// Darkens the meshes under its node by how far they lie behind the nearest of them.
class DepthShade : public Drawable {
public:
    RECORD(DepthShade);
    FIELD(float, strength, 0.3f);  ///< how much of its light the deepest loses
    FIELD(float, minRange, 3.f);   ///< the least depth, in world units, over which that happens

    DepthShade() : Drawable(Role::DepthShade) {}

    /// Eases towards this frame's depths, so that nothing flickers when the nearest mesh goes.
    void Follow(float nearest, float farthest);
    float LightAt(float depth) const;

private:
    void OnEnable() override { _range = 0; }

    float _nearest = 0;
    float _range = 0;
};

}  // namespace Engine
