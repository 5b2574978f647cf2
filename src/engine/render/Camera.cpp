/*
 * Converts between world space and screen pixels for a camera that looks along positive z, and
 * keeps the enabled cameras on a roster that Main searches from the back. Both point conversions
 * scale by PixelsPerUnit, so at the same depth one undoes the other.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/App.h"
#include "engine/render/Roster.h"
#include "engine/scene/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    const auto& cameras = Roster<Camera>::All();
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(),
                                   [](const Ref<Camera>& camera) { return camera && !camera->orthographic; });
    return last == cameras.rend() ? nullptr : *last;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 view = ViewMatrix() * Vec4(world, 1);
    return {Screen::Size() / 2.f + Vec2(view) * PixelsPerUnit(view.z), view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 view((Vec2(screen) - Screen::Size() / 2.f) / PixelsPerUnit(screen.z), screen.z);
    return GetNode()->Position() + GetNode()->Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    constexpr float kAhead = 100;  // far enough for the direction to be exact in single precision
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({screen, nearClip + kAhead}) - origin)};
}

Mat4 Camera::ViewMatrix() const {
    // This inverts the node's pose without its scale: the move is undone first, then the turn,
    // whose conjugate is its inverse for a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}
void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}

float Camera::PixelsPerUnit(float depth) const {
    constexpr float kTiny = 1e-6f;
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    // On a screen 1920 pixels high, an `orthographicSize` of 9.6 gives 960 / 9.6 = 100 pixels per
    // unit at any depth, while in perspective the factor shrinks with distance. `kTiny` prevents a
    // division by zero at the camera's own plane.
    return Screen::Size().y / 2 / (std::abs(halfHeight) < kTiny ? kTiny : halfHeight);
}

}  // namespace Engine
