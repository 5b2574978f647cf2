/*
 * The first enable runs Init, which gives a mesh its smoothed normals; every enable then adds the
 * two materials to the renderers and every disable takes them out. A set shared by all outlines
 * records which meshes are prepared. The mode, colour and width setters only store their value and
 * leave the write to the materials to a task that runs on the next frame.
 */
#include "shell/visual/Outline3D.h"

#include "engine/Prelude.h"
#include "engine/scene/Registry.h"

namespace Shell {

using namespace Engine;

namespace {

const Color kHighlight{0.16f, 1, 0.54f, 1};

/// The meshes that have their smoothed normals.
struct RegisteredMeshes : std::unordered_set<Ref<Mesh>> {};

std::vector<Ref<Mesh>> MeshesUnder(const Node& node) {
    std::vector<Ref<Mesh>> meshes;
    for (const auto& renderer : node.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->mesh && std::ranges::count(meshes, renderer->mesh) == 0) meshes.push_back(renderer->mesh);
    }
    return meshes;
}

}  // namespace

REGISTER_COMPONENT(Outline3D);

// Groups vertices whose coordinates are exactly equal, so the mesh needs a normal for every
// position. At a cube's corner, (1,0,0), (0,1,0) and (0,0,1) sum to (1,1,1), and all three
// vertices get about (0.58, 0.58, 0.58). Opposite normals cancel out, and normalising their sum
// would divide by zero, so they become zero.
std::vector<Vec3> Outline3D::SmoothNormals(const Mesh& mesh) {
    constexpr float kShortest = 1e-5f;
    const MeshData& data = mesh.Data();
    std::map<std::array<float, 3>, std::vector<size_t>> groups;
    for (size_t i = 0; i < data.positions.size(); ++i) {
        const Vec3 place = data.positions[i];
        groups[{place.x, place.y, place.z}].push_back(i);
    }

    std::vector<Vec3> normals = data.normals;
    for (const auto& [place, group] : groups) {
        if (group.size() == 1) continue;
        Vec3 sum(0);
        for (size_t i : group) sum += data.normals[i];
        for (size_t i : group) normals[i] = glm::length(sum) > kShortest ? glm::normalize(sum) : Vec3(0);
    }
    return normals;
}

void Outline3D::Init() {
    _initFlag = true;
    // Overwrites whatever colour the field held, so another colour has to be set after Init.
    outlineColor = kHighlight;
    LoadSmoothNormals();
    ScheduleUpdate();
}

void Outline3D::Bake() {
    if (!precomputeOutline) _baked.clear();
    // Normals already stored are kept. To work them out again, call Bake once with
    // `precomputeOutline` off and once with it on.
    if (precomputeOutline && _baked.empty()) {
        for (const Ref<Mesh>& mesh : MeshesUnder(*GetNode())) _baked.push_back({mesh, SmoothNormals(*mesh)});
    }
    ScheduleUpdate();
}

void Outline3D::SetRenderers(Renderers value) {
    // Renderers that were dropped while outlined would stay so for good.
    if (IsActiveAndEnabled()) RemoveMaterials();
    renderers = std::move(value);
    if (IsActiveAndEnabled()) AddMaterials();
}

void Outline3D::SetMaskMode(CompareFunction mode) {
    maskMode = mode;
    ScheduleUpdate();
}

void Outline3D::SetFillMode(CompareFunction mode) {
    fillMode = mode;
    ScheduleUpdate();
}

void Outline3D::SetOutlineColor(Color color) {
    outlineColor = color;
    ScheduleUpdate();
}

void Outline3D::SetOutlineWidth(float width) {
    outlineWidth = width;
    ScheduleUpdate();
}

void Outline3D::Awake() {
    if (precomputeOutline) Bake();
}

void Outline3D::OnEnable() {
    if (!_initFlag) Init();
    AddMaterials();
}

void Outline3D::OnDisable() {
    RemoveMaterials();
}

/// Each outline prepares one mesh: the first of its own that no other has.
void Outline3D::LoadSmoothNormals() {
    for (const Ref<Mesh>& mesh : MeshesUnder(*GetNode())) {
        // The insert claims the mesh in the shared set; `.second` is false if it was claimed
        // before.
        if (!Single<RegisteredMeshes>().insert(mesh).second) continue;
        const auto baked = std::ranges::find(_baked, mesh, &Baked::mesh);
        return mesh->SetOutlineNormals(baked != _baked.end() ? baked->normals : SmoothNormals(*mesh));
    }
}

void Outline3D::AddMaterials() {
    for (const auto& renderer : renderers) {
        // Appending leaves the renderer's own materials at their indices.
        if (renderer) renderer->materials.insert(renderer->materials.end(), {outlineMaskMaterial, outlineFillMaterial});
    }
}

// Takes out one entry of each material, so a second outline that added the same ones keeps its
// own. The two fields must still hold what AddMaterials put in, or nothing is found to remove.
void Outline3D::RemoveMaterials() {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        for (const Ref<Material>& material : {outlineMaskMaterial, outlineFillMaterial}) {
            const auto first = std::ranges::find(renderer->materials, material);
            if (first != renderer->materials.end()) renderer->materials.erase(first);
        }
    }
}

void Outline3D::ScheduleUpdate() {
    if (_needsUpdate || !GetNode() || !GetNode()->IsActiveInHierarchy()) return;
    // The flag stays set until the write is done, so a colour and a width set in the same frame
    // share one task.
    _needsUpdate = true;
    UpdateMaterials();
}

Task<> Outline3D::UpdateMaterials() {
    // The fields are read after the wait, so the write carries the latest values.
    co_await NextFrame();
    if (outlineMaskMaterial) outlineMaskMaterial->SetFloat("_ZTest", float(maskMode));
    if (outlineFillMaterial) {
        outlineFillMaterial->SetColor("_OutlineColor", outlineColor);
        outlineFillMaterial->SetFloat("_ZTest", float(fillMode));
        outlineFillMaterial->SetFloat("_OutlineWidth", outlineWidth);
    }
    _needsUpdate = false;
}

}  // namespace Shell
