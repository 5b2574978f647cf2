// The canvases: tree order, fading, clipping, and leaving out what cannot be seen.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

using Role = Drawable::Role;

void FrameBuilder::AddCanvas(Canvas& canvas) {
    canvas.Fit();
    const Vec2 origin = canvas.WorldToScreen({});
    // The mapping is one scale and an offset. With 100 pixels per world unit and the world's
    // origin at pixel (540, 960), the point (1, 2) lands on (640, 1160).
    _worldToScreen = glm::scale(glm::translate(Mat4(1), Vec3(origin, 0)), Vec3(canvas.PixelsPerWorldUnit()));
    _geometry.viewRight = {1, 0, 0};
    _geometry.viewUp = {0, 1, 0};
    _canvasRoot = canvas.GetNode().Get();

    VisitCanvasNode(*_canvasRoot, {});
    // If meshes are waiting, this writes the graphics before them too. The batcher's own flush
    // then writes the graphics that followed the last mesh.
    FlushCanvasMeshes();
    _batcher.Flush(_screenProjection);
    if (const Ref<Camera> camera = canvas.WorldCamera()) AddEffects(*camera);
}

// `inherited` is a copy, so what this node fades or clips reaches its own drawables and its
// children but not its siblings.
void FrameBuilder::VisitCanvasNode(const Node& node, Inherited inherited) {
    if (!node.IsActive() || node.IsDestroyed() || !Inherit(node, inherited)) return;
    for (const Ref<Component>& component : node.Components()) {
        Drawable* drawable = RunningDrawable(component);
        if (!drawable) continue;
        if (drawable->GetRole() == Role::Graphic) AddCanvasGraphic(node, static_cast<Graphic&>(*drawable), inherited);
        if (drawable->GetRole() == Role::Mesh) AddCanvasMesh(node, static_cast<MeshRenderer&>(*drawable), inherited);
    }
    for (const Ref<Node>& child : node.Children()) VisitCanvasNode(*child.Get(), inherited);
}

/// Adds what the node itself passes down; false when nothing of its subtree is to be drawn here.
bool FrameBuilder::Inherit(const Node& node, Inherited& inherited) const {
    for (const Ref<Component>& component : node.Components()) {
        const Drawable* drawable = RunningDrawable(component);
        if (!drawable) continue;
        // Another canvas below the root ends the walk, so its subtree is not drawn as part of this
        // one.
        if (drawable->GetRole() == Role::Canvas && &node != _canvasRoot) return false;
        if (drawable->GetRole() == Role::Group) inherited.alpha *= static_cast<const CanvasGroup*>(drawable)->alpha;
        if (drawable->GetRole() == Role::Mask) {
            const Rect rect = RectUtility::Bounds(node.GetRect(), _worldToScreen * node.WorldMatrix());
            // Nested masks can only narrow the clip: 0 to 100 within 50 to 200 leaves 50 to 100.
            inherited.clip = inherited.clip.Within({rect.Min(), rect.Max()});
        }
    }
    return inherited.alpha > 0 && !inherited.clip.IsEmpty();
}

void FrameBuilder::AddCanvasGraphic(const Node& node, Graphic& graphic, const Inherited& inherited) {
    if (!Populate(node, graphic)) return;
    const Box bounds = ToScreen(_geometry.worldSpace ? Mat4(1) : node.WorldMatrix());
    const Box visible = bounds.Within(inherited.clip).Within(_screen);
    if (visible.IsEmpty()) return;
    // This comes after the early returns so that a graphic nobody can see does not split a run of
    // meshes.
    FlushCanvasMeshes();

    DrawState state = StateOf(graphic);
    // A clip that holds the whole graphic would cut nothing. Leaving the state boundless then lets
    // graphics under different masks share a batch.
    if (!inherited.clip.Holds(bounds)) state.clip = inherited.clip;
    if (visible == _screen && inherited.alpha >= 1 && IsSolidQuad(graphic, bounds)) {
        // A backdrop hides all that came before it, and needs no blending. What an earlier one hid stays hidden when
        // this one goes.
        _batcher.Flush(_screenProjection);
        _list.covered.clear();
        // The flush has just turned the waiting batches into commands, so their textures are found
        // here as well. The backdrop itself is submitted only after the clearing.
        for (const DrawCommand& hidden : _list.commands) {
            if (hidden.kind == DrawCommand::Kind::Graphics && hidden.state.texture)
                _list.covered.push_back(hidden.state.texture);
        }
        // Only the commands go, those of the scene and earlier canvases included. Vertices and
        // indices stay in their lists, so the offsets of later graphics simply count on past them.
        _list.commands.clear();
        state.blend = false;
    }
    Submit(graphic, state, inherited.alpha, visible);
}

void FrameBuilder::AddCanvasMesh(const Node& node, const MeshRenderer& renderer, const Inherited& inherited) {
    constexpr float kRoomForOutline = 1.5f;
    if (!renderer.mesh) return;
    const Mat4 pose = _worldToScreen * node.WorldMatrix();
    const float scale = std::max({glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2])});
    // The largest axis scale gives a circle that holds the mesh however it is turned. A radius of
    // 0.5 at 100 pixels per unit reaches 0.5 * 100 * 1.5 = 75 pixels from the node's origin.
    const float reach = renderer.mesh->Radius() * scale * kRoomForOutline;
    const Box bounds{Vec2(pose[3]) - reach, Vec2(pose[3]) + reach};
    if (reach <= 0 || !bounds.Overlaps(inherited.clip.Within(_screen))) return;

    // An empty queue marks the start of a new run, whose area must not include the previous one.
    // The question therefore has to come before the Add below.
    _meshArea = _meshQueue.IsEmpty() ? bounds : _meshArea.Around(bounds);
    _meshQueue.Add(renderer, pose, inherited.alpha, 1, inherited.clip);
}

/// Meshes that follow each other in the tree share a depth buffer; any graphic after them lies on top.
void FrameBuilder::FlushCanvasMeshes() {
    // Leaving without touching the batcher lets graphics with no mesh between them go on merging.
    if (_meshQueue.IsEmpty()) return;
    // The waiting graphics precede these meshes in the tree, so they are written first and end up
    // beneath them.
    _batcher.Flush(_screenProjection);
    _meshQueue.Flush(_screenProjection, _meshArea);
}

/// Takes `_geometry` to pixels and returns the box around it.
Box FrameBuilder::ToScreen(const Mat4& world) {
    // One factor serves all axes because AddCanvas builds `_worldToScreen` with a uniform scale
    // and no rotation.
    const float scale = _worldToScreen[0].x;
    const Vec2 right = Vec2(world[0]) * scale, up = Vec2(world[1]) * scale, away = Vec2(world[2]) * scale;
    const Vec2 origin = Vec2(world[3]) * scale + Vec2(_worldToScreen[3]);
    Box bounds = Box::Nothing();
    for (Vertex& vertex : _geometry.vertices) {
        const Vec3 local = vertex.position;
        const float x = origin.x + right.x * local.x + up.x * local.y + away.x * local.z;
        const float y = origin.y + right.y * local.x + up.y * local.y + away.y * local.z;
        vertex.position = {x, y, 0};
        bounds.min = {std::min(bounds.min.x, x), std::min(bounds.min.y, y)};
        bounds.max = {std::max(bounds.max.x, x), std::max(bounds.max.y, y)};
    }
    // The margin covers no further pixel, and forgives rounding at the edge of the screen.
    return {bounds.min - 0.25f, bounds.max + 0.25f};
}

bool FrameBuilder::IsSolidQuad(const Graphic& graphic, const Box& bounds) const {
    const auto isSolidCorner = [&](const Vertex& vertex) {
        // `inset` is the distance to the nearer side on each axis. ToScreen widened the box by
        // 0.25, so a true corner measures 0.25 on both axes and passes, while the corner of a
        // tilted quad lies far from a side on one axis and fails.
        const Vec2 inset = glm::min(Vec2(vertex.position) - bounds.min, bounds.max - Vec2(vertex.position));
        return vertex.color.a == 255 && std::max(inset.x, inset.y) < 0.5f;
    };
    return _geometry.vertices.size() == 4 && !graphic.additive && !graphic.material && !_geometry.glyphs &&
           (!_geometry.texture || _geometry.texture->IsOpaque()) &&
           std::ranges::all_of(_geometry.vertices, isSolidCorner);
}

}  // namespace Engine
