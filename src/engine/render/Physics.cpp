/*
 * Finds the colliders that a ray enters. `RaycastAll` walks the roster that colliders join and
 * leave, `Intersect` moves the ray into a space where the shape is a unit sphere or cube, and
 * `Raycast` takes the first of the sorted hits.
 */
#include "engine/render/Physics.h"

#include "engine/render/Roster.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

std::optional<float> EnterUnitSphere(Vec3 origin, Vec3 direction) {
    // Measured from the closest approach, which stays exact for a small sphere far away.
    const float speed = glm::dot(direction, direction);
    const float closest = -glm::dot(origin, direction) / speed;
    const Vec3 miss = origin + direction * closest;
    const float depth = 1 - glm::dot(miss, miss);
    // From (0, 0, -5) along (0, 0, 2), the closest approach is at 2.5 and half the chord is 0.5,
    // so the entry is at 2.
    return depth >= 0 ? std::optional(closest - std::sqrt(depth / speed)) : std::nullopt;
}

std::optional<float> EnterUnitCube(Vec3 origin, Vec3 direction) {
    // A zero component of the direction gives infinities: the other axes decide when the origin
    // lies between that pair of faces, and nothing is hit when it lies beyond them.
    const Vec3 a = (-1.f - origin) / direction, b = (1.f - origin) / direction;
    const Vec3 entries = glm::min(a, b), exits = glm::max(a, b);
    const float entry = std::max({entries.x, entries.y, entries.z});
    return entry <= std::min({exits.x, exits.y, exits.z}) ? std::optional(entry) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(Collider);

std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Mat4& world = GetNode()->WorldMatrix();
    // A flattened matrix has no inverse, and a zero size would divide by zero below.
    if (glm::determinant(world) * size.x * size.y * size.z == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(world);
    const Vec3 origin = (Vec3(toLocal * Vec4(ray.origin, 1)) - center) / (size / 2.f);
    // Not normalised, so that the result still counts in lengths of the world ray's direction.
    const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0)) / (size / 2.f);
    const auto entry = (shape == ColliderShape::Box ? EnterUnitCube : EnterUnitSphere)(origin, direction);
    // A negative entry means that the shape lies behind the origin or encloses it.
    return entry && *entry >= 0 ? entry : std::nullopt;
}

void Collider::OnEnable() {
    Roster<Collider>::Join(this);
}
void Collider::OnDisable() {
    Roster<Collider>::Leave(this);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const auto hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : Roster<Collider>::All()) {
        const Ref<Node> node = collider ? collider->GetNode() : nullptr;
        // The shift binds before the `&`, so a mask of 8 admits layer 3 alone.
        if (!node || !(layerMask >> node->Layer() & 1)) continue;
        const auto distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance) hits.push_back({node, *distance, ray.GetPoint(*distance)});
    }
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace Engine
