#include "engine/ui/ScrollRect.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectUtility.h"

namespace Engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kSpringSeconds = 0.1f;
constexpr float kStretchiness = 0.55f;
constexpr float kVelocityResponse = 20;  // a second
constexpr float kRestSpeed = 4;
constexpr float kWheelStep = 140;

/// How far the content follows a pull beyond its end: ever less, and never a whole viewport.
float Stretch(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    return std::copysign(viewSize - viewSize / (std::abs(pull) * kStretchiness / viewSize + 1), pull);
}

}  // namespace

REGISTER_COMPONENT(ScrollRect);

Ref<Node> ScrollRect::Content() const {
    return GetNode()->Require(content);
}

Ref<Node> ScrollRect::Viewport() const {
    return Content()->Parent();
}

Rect ScrollRect::Range() const {
    const auto node = Content();
    const Rect view = Viewport()->GetRect();
    const Vec2 size = glm::max(node->Size() * Vec2(node->LocalScale()), view.Size());
    const Vec2 anchor = Vec2(node->LocalPosition()) - node->AnchoredPosition();
    const Vec2 highest = view.Min() + size * node->Pivot() - anchor;
    return Rect::FromCorners(highest - (size - view.Size()), highest);
}

Vec2 ScrollRect::Clamped(Vec2 position) const {
    if (movement == ScrollMovement::Unrestricted) return position;
    const Rect range = Range();
    return glm::mix(position, glm::clamp(position, range.Min(), range.Max()), glm::bvec2(horizontal, vertical));
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = range.Max() - Content()->AnchoredPosition();
    return {range.width > 0 ? travelled.x / range.width : 0, range.height > 0 ? travelled.y / range.height : 1};
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    Layout::Rebuild(Content());
    const Rect range = Range();
    Vec2 anchored = Content()->AnchoredPosition();
    anchored[axis] = range.Max()[axis] - position * range.Size()[axis];
    Content()->SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

void ScrollRect::Shift(Vec2 distance) {
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + distance);
    _grip += distance;
    _lastPosition += distance;
}

Vec2 ScrollRect::InViewport(Vec2 screen) const {
    return RectUtility::ScreenPointToLocalPoint(*Viewport(), screen).value_or(Vec2(0)) * Axes();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _grip = Content()->AnchoredPosition() - InViewport(event.position);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Vec2 wanted = InViewport(event.position) + _grip;
    Vec2 position = Clamped(wanted);
    if (movement == ScrollMovement::Elastic) {
        const Vec2 pull = wanted - position, view = Viewport()->Size();
        position += Vec2(Stretch(pull.x, view.x), Stretch(pull.y, view.y));
    }
    Content()->SetAnchoredPosition(position);
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    if (movement == ScrollMovement::Unrestricted) return;  // Such a list is steered by its owner.
    const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    StopMovement();
    Content()->SetAnchoredPosition(Clamped(Content()->AnchoredPosition() - notches * Axes() * kWheelStep));
}

void ScrollRect::Glide(float seconds) {
    Vec2 position = Content()->AnchoredPosition();
    const Vec2 inside = Clamped(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = _velocity[axis];
        if (position[axis] != inside[axis] && movement == ScrollMovement::Elastic) {
            Vec3 spring(speed);
            position[axis] = SmoothDamp(Vec3(position[axis]), Vec3(inside[axis]), spring, kSpringSeconds, seconds).x;
            speed = spring.x;
            if (std::abs(speed) < kRestSpeed && std::abs(position[axis] - inside[axis]) < 1) {
                position[axis] = inside[axis];
                speed = 0;
            }
        } else {
            speed = inertia && std::abs(speed) >= kRestSpeed ? speed * std::pow(kSpeedLeftAfterASecond, seconds) : 0;
            position[axis] += speed * seconds;
        }
    }
    Content()->SetAnchoredPosition(movement == ScrollMovement::Clamped ? Clamped(position) : position);
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    if (_dragging) {
        _velocity =
            Lerp(_velocity, (Content()->AnchoredPosition() - _lastPosition) / seconds, seconds * kVelocityResponse);
    } else {
        Glide(seconds);
    }
    const Vec2 position = Content()->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    _dragging = false;
    StopMovement();
}

}  // namespace Engine
