/*
 * Records where the node has been and draws a ribbon through those points. LateUpdate drops points
 * older than the life and adds the present one, and Populate joins neighbouring points with quads.
 */
#include "engine/anim/Trail.h"

#include "engine/anim/EffectPlane.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

constexpr size_t kUsualPoints = 64;

}  // namespace

REGISTER_COMPONENT(Trail);

void Trail::OnEnable() {
    Clear();
    _points.reserve(kUsualPoints);
}

void Trail::LateUpdate() {
    std::erase_if(_points, [&](const Point& point) { return Time::Now() - point.time >= life; });
    const Vec3 here = GetNode()->Position();
    // A node at rest adds nothing, so its ribbon shrinks away as the points age.
    if (_points.empty() || _points.back().position != here) _points.push_back({here, Time::Now()});
}

void Trail::Populate(Geometry& geometry) {
    if (_points.size() < 2) return;
    const EffectPlane plane = EffectPlane::Of(*GetNode(), geometry);
    std::array<Vertex, 3> previous;  // the left edge, the core and the right edge
    for (size_t index = 0; index < _points.size(); ++index) {
        const Point& point = _points[index];
        // The direction at a point runs from its neighbour before to the one after, and at the two
        // ends from the point itself.
        const Vec3 way =
            _points[std::min(index + 1, _points.size() - 1)].position - _points[index > 0 ? index - 1 : 0].position;
        // The way within the effect's plane, turned by a quarter.
        const Vec2 across(-glm::dot(way, plane.up), glm::dot(way, plane.right));
        const float left = Clamp01(1 - static_cast<float>(Time::Now() - point.time) / life);
        // Points whose way has no length in the plane get no width, as zero cannot be normalized.
        const Vec3 side = across == Vec2(0) ? Vec3(0) : plane.ToWorld(glm::normalize(across) * width * left / 2.f);
        const Color tint = endColor ? Lerp(*endColor, color, left) : color;
        const Color32 core = Color(Vec3(tint), tint.a * left), edge = Color(Vec3(tint), 0);
        const std::array<Vertex, 3> current{
            {{point.position + side, {}, edge}, {point.position, {}, core}, {point.position - side, {}, edge}}};
        // Two quads per stretch, so that the colour fades from the core to both edges.
        for (size_t half = 0; index > 0 && half < 2; ++half) {
            geometry.AddQuad(previous[half], previous[half + 1], current[half + 1], current[half]);
        }
        previous = current;
    }
}

}  // namespace Engine
