/// While it is enabled, draws an outline around `renderers` by adding its two materials to theirs. The outline grows
/// along smoothed normals, which are worked out once for each mesh.
#pragma once

#include "engine/async/Task.h"
#include "engine/render/MeshRenderer.h"

namespace Shell {

class Outline3D : public Engine::Component {
public:
    using Renderers = std::vector<Engine::Ref<Engine::MeshRenderer>>;

    RECORD(Outline3D);
    FIELD(Engine::CompareFunction, maskMode);
    FIELD(Engine::CompareFunction, fillMode);
    FIELD(Engine::Color, outlineColor, 0, 1, 0, 1);
    FIELD(float, outlineWidth, 1.f);
    FIELD(bool, precomputeOutline);
    FIELD(Engine::Ref<Engine::Material>, outlineMaskMaterial);
    FIELD(Engine::Ref<Engine::Material>, outlineFillMaterial);
    Renderers renderers;

    /// One normal for each vertex; vertices at the same place share the direction of the sum of theirs.
    static std::vector<Engine::Vec3> SmoothNormals(const Engine::Mesh& mesh);

    /// The set-up that the first enable does otherwise.
    void Init();
    /// Brings the stored normals in line with `precomputeOutline`. Call it after changing that.
    void Bake();

    void SetRenderers(Renderers value);
    void SetMaskMode(Engine::CompareFunction mode);
    void SetFillMode(Engine::CompareFunction mode);
    void SetOutlineColor(Engine::Color color);
    void SetOutlineWidth(float width);

private:
    struct Baked {
        Engine::Ref<Engine::Mesh> mesh;
        std::vector<Engine::Vec3> normals;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadSmoothNormals();
    void AddMaterials();
    void RemoveMaterials();
    void ScheduleUpdate();
    Engine::Task<> UpdateMaterials();

    std::vector<Baked> _baked;
    bool _needsUpdate = false;
    bool _initFlag = false;
};

}  // namespace Shell
