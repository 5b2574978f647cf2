// A node's pose and rectangle. The world matrix and the size are worked out when asked for, and a change marks the
// subtree stale.
#include "engine/scene/Node.h"

namespace Engine {

// Setters of the pose and rectangle go through here, so setting an equal value leaves the cached
// matrices alone.
template <class T>
void Node::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
}

void Node::Invalidate() {
    // A stale node has only stale descendants, because a node is never recomputed before its parent.
    if (std::exchange(_stale, true)) return;
    for (const auto& child : _children) child.Get()->Invalidate();
}

void Node::Recompute() const {
    // Asking for the parent's size also brings its matrix up to date, which is why
    // `_parent->_world` can be read directly below. A parent 800 wide with anchors at 0.25 and
    // 0.75 and a size delta of 20 gives a width of 420.
    _size = _place.sizeDelta + (_parent ? _parent->Size() * (_place.anchorMax - _place.anchorMin) : Vec2(0));
    Mat4 local = glm::mat4_cast(_place.rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _place.scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    _world = _parent ? _parent->_world * local : local;
    _stale = false;
}

// The point between the anchors picked by the pivot, measured from the parent's pivot: with both
// anchors at 1 in a parent 200 wide whose pivot is 0.5, x is 200 * (1 - 0.5) = 100.
Vec3 Node::AnchorPoint() const {
    if (!_parent) return Vec3(0);
    const Vec2 anchor = _place.anchorMin + (_place.anchorMax - _place.anchorMin) * _place.pivot;
    return {_parent->Size() * (anchor - _parent->_place.pivot), 0};
}

Vec3 Node::LocalPosition() const {
    return AnchorPoint() + _place.position;
}

void Node::SetLocalPosition(Vec3 position) {
    Change(_place.position, position - AnchorPoint());
}

void Node::SetLocalRotation(Quat rotation) {
    Change(_place.rotation, glm::normalize(rotation));
}

void Node::SetLocalScale(Vec3 scale) {
    Change(_place.scale, scale);
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(Parent().Get() ? _parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _place.rotation : _place.rotation;
}

void Node::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out
    // again.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _place.scale : _place.scale;
}

void Node::Rotate(Vec3 axis, float degrees) {
    // Normalizing a zero axis would divide by zero. Multiplying on the right makes the turn happen
    // in the node's own space.
    if (axis != Vec3(0))
        SetLocalRotation(_place.rotation * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 basis(WorldMatrix());
    if (std::abs(glm::determinant(basis)) < 1e-30f) return Vec3(0);
    return glm::inverse(basis) * (world - Position());
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(_place.anchorMin, min);
    Change(_place.anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    Change(_place.pivot, pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
    Change(_place.position, Vec3(position, _place.position.z));
}

void Node::SetSizeDelta(Vec2 size) {
    Change(_place.sizeDelta, size);
}

// Reverses the sum in Recompute: a width of 420 over an anchor span of 400 needs a size delta of
// 20.
void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - (_parent ? _parent->Size() * (_place.anchorMax - _place.anchorMin) : Vec2(0)));
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // With offsets 10 and 110 and a pivot of 0.5 the size delta is 100 and the position 60, from
    // which OffsetMin gives 60 - 50 = 10 again.
    SetAnchoredPosition(min + (max - min) * _place.pivot);
}

}  // namespace Engine
