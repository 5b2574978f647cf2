/// Colliders and the ray cast that picks among them. A collider is a box or an ellipsoid in its node's space; it is hit
/// only from outside, while it is enabled and its node is active.
#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Camera.h"

namespace Engine {

ENUM(ColliderShape, Ellipsoid, Box);

class Collider : public Component {
public:
    RECORD(Collider);
    FIELD(ColliderShape, shape, ColliderShape::Ellipsoid);
    FIELD(Vec3, center);
    FIELD(Vec3, size, Vec3(1));  ///< from side to side

    /// How far along `ray` it is entered.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Ref<Node> node;
    float distance = 0;
    Vec3 point;
};

namespace Physics {

/// `layerMask` has a bit for each render layer that can be hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITY, int layerMask = -1);
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY, int layerMask = -1);

}  // namespace Physics
}  // namespace Engine
