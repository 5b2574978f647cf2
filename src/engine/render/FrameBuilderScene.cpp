// What lies outside the canvases, as each camera sees it.
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

using Role = Drawable::Role;

bool Sees(const Camera& camera, const Node& node) {
    // The shift binds tighter than the mask: a `cullingMask` of 5, binary 101, sees layers 0 and 2
    // but not 1.
    return camera.cullingMask >> node.Layer() & 1;
}

float DepthOf(const Node& node, const Mat4& view) {
    // Row 2 of the view matrix times the node's position yields only the view-space z, the
    // distance in front of the camera.
    return glm::dot(glm::row(view, 2), node.WorldMatrix()[3]);
}

bool IsFollowedByCanvas(const Camera& camera) {
    return std::ranges::any_of(Canvas::All(),
                               [&](const Ref<Canvas>& canvas) { return canvas->WorldCamera() == &camera; });
}

}  // namespace

void FrameBuilder::AddScene() {
    _cameras.clear();
    _sceneMeshes.clear();
    _sceneGraphics.clear();
    _shades.clear();
    for (const Ref<Node>& root : Scene::Roots()) Gather(*root.Get(), nullptr);
    // The tree is gathered once and the lists serve every camera. One that a canvas follows gets
    // no view here; AddCanvas adds its effects.
    for (const Camera* camera : _cameras) {
        if (!IsFollowedByCanvas(*camera)) AddView(*camera);
    }
}

void FrameBuilder::Gather(const Node& node, DepthShade* shade) {
    if (!node.IsActive() || node.IsDestroyed()) return;
    for (const Ref<Component>& component : node.Components()) {
        Drawable* drawable = RunningDrawable(component);
        if (!drawable) continue;
        switch (drawable->GetRole()) {
            case Role::Canvas:
                // Its own graphics, gathered a moment ago, belong to the canvas too.
                std::erase_if(_sceneGraphics, [&](const SceneGraphic& item) { return item.node == &node; });
                // Returning here also skips the children, which the canvas's own walk visits.
                return;
            case Role::Camera: _cameras.push_back(static_cast<Camera*>(drawable)); break;
            // The new shade applies to meshes listed after it on this node and to the whole
            // subtree. Siblings keep the outer one, since `shade` is passed by value.
            case Role::DepthShade: shade = _shades.emplace_back(static_cast<DepthShade*>(drawable)); break;
            case Role::Mesh: _sceneMeshes.push_back({&node, static_cast<MeshRenderer*>(drawable), shade}); break;
            case Role::Graphic:
                _sceneGraphics.push_back({&node, static_cast<Graphic*>(drawable), _sceneGraphics.size()});
                break;
            default: break;
        }
    }
    for (const Ref<Node>& child : node.Children()) Gather(*child.Get(), shade);
}

void FrameBuilder::AddView(const Camera& camera) {
    _view = camera.ViewMatrix();
    _geometry.viewRight = glm::row(_view, 0);
    _geometry.viewUp = glm::row(_view, 1);
    for (SceneGraphic& item : _sceneGraphics) item.depth = DepthOf(*item.node, _view);
    // Within one sorting order the farthest comes first: depths 9 and 5 sort as -9 and -5. The
    // number settles ties, because the sort is not stable and an earlier camera may have
    // rearranged the list.
    std::ranges::sort(_sceneGraphics, {}, [](const SceneGraphic& item) {
        return std::tuple(item.graphic->sortingOrder, -item.depth, item.number);
    });

    // Each call flushes its own side, which keeps the mesh commands between the sides. The meshes
    // must precede side 0, whose graphics are tested against their depth.
    AddSceneGraphics(camera, -1);
    AddSceneMeshes(camera);
    AddSceneGraphics(camera, 0);
    AddSceneGraphics(camera, 1);
    AddEffects(camera);
}

void FrameBuilder::AddSceneMeshes(const Camera& camera) {
    for (SceneMesh& item : _sceneMeshes) item.depth = DepthOf(*item.node, _view);
    for (DepthShade* shade : _shades) {
        float nearest = INFINITY, farthest = -INFINITY;
        for (const SceneMesh& item : _sceneMeshes) {
            if (item.shade != shade) continue;
            nearest = std::min(nearest, item.depth);
            farthest = std::max(farthest, item.depth);
        }
        // A shade without meshes still has `nearest` at infinity and `farthest` at minus infinity,
        // so it is left alone. The others must follow their range before LightAt is asked below.
        if (nearest <= farthest) shade->Follow(nearest, farthest);
    }

    for (const SceneMesh& item : _sceneMeshes) {
        if (!item.renderer->mesh || item.renderer->tint.a <= 0 || !Sees(camera, *item.node)) continue;
        const float light = item.shade ? item.shade->LightAt(item.depth) : 1;
        _meshQueue.Add(*item.renderer, _view * item.node->WorldMatrix(), 1, light);
    }
    // This is asked before the flush, while the queue still holds this camera's meshes;
    // AddSceneGraphics reads the answer for side 0.
    _hasSceneDepth = !_meshQueue.IsEmpty();
    _meshQueue.Flush(camera.ProjectionMatrix());
}

/// `side` is the sign of the sorting orders to add: behind the meshes, among them, or in front of them.
void FrameBuilder::AddSceneGraphics(const Camera& camera, int side) {
    for (const SceneGraphic& item : _sceneGraphics) {
        // Clamping reduces the order to its sign, so 7 counts as 1 and -3 as -1, and each graphic
        // belongs to exactly one side.
        if (std::clamp(item.graphic->sortingOrder, -1, 1) != side || !Sees(camera, *item.node)) continue;
        if (!Populate(*item.node, *item.graphic)) continue;
        const Mat4 toView = _geometry.worldSpace ? _view : _view * item.node->WorldMatrix();
        for (Vertex& vertex : _geometry.vertices) vertex.position = toView * Vec4(vertex.position, 1);
        DrawState state = StateOf(*item.graphic);
        state.depthTest = side == 0 && _hasSceneDepth;
        // A default Box is boundless and overlaps everything, so the batcher can join this graphic
        // only to the latest batch, and the sorted order survives.
        Submit(*item.graphic, state, 1, Box());
    }
    _batcher.Flush(camera.ProjectionMatrix());
}

}  // namespace Engine
