#include "engine/ui/RectUtility.h"

#include "engine/App.h"
#include "engine/ui/Canvas.h"

namespace Engine::RectUtility {
namespace {

/// The canvas that `node` is under, or else the topmost one.
Ref<Canvas> CanvasFor(const Node* node) {
    const auto canvases = Canvas::All();
    for (; node && canvases.size() > 1; node = node->Parent().Get()) {
        const auto own = std::ranges::find(canvases, node, [](const Ref<Canvas>& c) { return c->GetNode().Get(); });
        if (own != canvases.end()) return *own;
    }
    return canvases.empty() ? nullptr : canvases.back();
}

float DefaultPixelsPerUnit() {
    return Canvas::ScaleFactor() * Canvas::kUnitsPerWorldUnit;
}

Vec2 Project(const Node* node, const Ref<Camera>& camera, Vec3 world) {
    if (camera) return camera->WorldToScreenPoint(world);
    const Ref<Canvas> canvas = CanvasFor(node);
    return canvas ? canvas->WorldToScreen(world) : Screen::Size() / 2.f + Vec2(world) * DefaultPixelsPerUnit();
}

Ray RayThrough(const Node& node, const Ref<Camera>& camera, Vec2 screen) {
    if (camera) return camera->ScreenPointToRay(screen);
    const Ref<Canvas> canvas = CanvasFor(&node);
    return {canvas ? canvas->ScreenToWorld(screen) : Vec3((screen - Screen::Size() / 2.f) / DefaultPixelsPerUnit(), 0)};
}

Rect BoundsOf(const Rect& rect, const auto& transform) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = transform(Vec3(rect.Min() + rect.Size() * corner, 0));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

Vec2 WorldToScreenPoint(const Ref<Camera>& camera, Vec3 world) {
    return Project(nullptr, camera, world);
}

std::optional<Vec3> ScreenPointToWorldPoint(const Node& rect, Vec2 screen, const Ref<Camera>& camera) {
    constexpr float kEdgeOn = 1e-6f;
    const Ray ray = RayThrough(rect, camera, screen);
    const Vec3 normal = rect.Rotation() * Vec3(0, 0, 1);
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < kEdgeOn) return std::nullopt;
    const float distance = glm::dot(rect.Position() - ray.origin, normal) / approach;
    // A canvas is flat: it shows what lies behind its camera too.
    if (distance < 0 && camera && !camera->orthographic) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vec2> ScreenPointToLocalPoint(const Node& rect, Vec2 screen, const Ref<Camera>& camera) {
    const auto world = ScreenPointToWorldPoint(rect, screen, camera);
    return world ? std::optional<Vec2>(rect.InverseTransformPoint(*world)) : std::nullopt;
}

bool ContainsScreenPoint(const Node& rect, Vec2 screen, const Ref<Camera>& camera) {
    const Vec3 scale = rect.WorldScale();
    const auto local = ScreenPointToLocalPoint(rect, screen, camera);
    return scale.x * scale.y != 0 && local && rect.GetRect().Contains(*local);
}

Rect Bounds(const Rect& rect, const Mat4& transform) {
    return BoundsOf(rect, [&](Vec3 point) { return transform * Vec4(point, 1); });
}

Rect ScreenRect(const Node& rect, const Ref<Camera>& camera) {
    return BoundsOf(rect.GetRect(), [&](Vec3 point) { return Project(&rect, camera, rect.TransformPoint(point)); });
}

}  // namespace Engine::RectUtility
