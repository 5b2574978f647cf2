// Short ways to change one part of a node's pose or rectangle and keep the rest.
#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace Engine {
class Graphic;
}

namespace VFramework::HotFix::TransformExtensions {

using NodeRef = const Ref<Node>&;

inline Ref<Node> Find(const Ref<Component>& component, std::string_view name) {
    return component->GetNode()->Find(name);
}
template <class T>
Ref<T> FindC(NodeRef node, std::string_view name) {
    return node->Find<T>(name);
}
template <class T>
Ref<T> FindC(const Ref<Component>& component, std::string_view name) {
    return component->GetNode()->Find<T>(name);
}
template <class T>
Ref<T> TryGetComponent(NodeRef node) {
    return node->GetOrAddComponent<T>();
}
inline Ref<Node> RT(const Ref<Component>& component) {
    return component->GetNode();
}
inline Engine::Rect Rect(const Ref<Component>& component) {
    return component->GetNode()->GetRect();
}

inline void SetSize(NodeRef node, float width, float height) {
    node->SetSizeDelta({width, height});
}
inline void SetWidth(NodeRef node, float width) {
    SetSize(node, width, node->SizeDelta().y);
}
inline void SetHeight(NodeRef node, float height) {
    SetSize(node, node->SizeDelta().x, height);
}
inline void SetPivot(NodeRef node, float x, float y) {
    node->SetPivot({x, y});
}

inline void SetLocPos(NodeRef node, Vec2 position) {
    node->SetLocalPosition({position, node->LocalPosition().z});
}
inline void SetLocPos(NodeRef node, float x, float y) {
    SetLocPos(node, {x, y});
}
inline void SetLocPosX(NodeRef node, float x) {
    SetLocPos(node, x, node->LocalPosition().y);
}
inline void SetLocPosY(NodeRef node, float y) {
    SetLocPos(node, node->LocalPosition().x, y);
}
/// Takes canvas units for a node that is measured in world units.
inline void Set3DLocPosX(NodeRef node, float x) {
    SetLocPosX(node, x / 100);
}
inline void SetPos(NodeRef node, float x, float y) {
    node->SetPosition({x, y, node->Position().z});
}

inline void SetAnchorPos(NodeRef node, Vec2 position) {
    node->SetAnchoredPosition(position);
}
inline void SetAnchorPos(NodeRef node, float x, float y) {
    node->SetAnchoredPosition({x, y});
}
inline void SetAnchorPosX(NodeRef node, float x) {
    SetAnchorPos(node, x, node->AnchoredPosition().y);
}
inline void SetAnchorPosY(NodeRef node, float y) {
    SetAnchorPos(node, node->AnchoredPosition().x, y);
}

inline void SetRotation(NodeRef node, float z) {
    node->SetRotation(Euler({Vec2(node->EulerAngles()), z}));
}
inline void SetLocRotation(NodeRef node, float z) {
    node->SetLocalEulerAngles({Vec2(node->LocalEulerAngles()), z});
}
inline void SetScale(NodeRef node, float scale) {
    node->SetLocalScale({scale, scale, node->LocalScale().z});
}
inline void SetScale3(NodeRef node, float scale) {
    node->SetLocalScale(scale);
}

Ref<Graphic> SetAlpha(const Ref<Graphic>& graphic, float alpha);
/// Colours every active graphic of the subtree.
void SetColors(NodeRef node, Color color);
/// Colours the outline and the drop of every active text of the subtree.
void SetShadowColors(NodeRef node, Color color);

inline float GetDistance(NodeRef a, NodeRef b) {
    return glm::distance(a->Position(), b->Position());
}
/// Projects the point onto the main camera's screen and back, as deep as it lies in front of that camera.
Vec3 ConvertToWorld(Vec3 position);
inline Vec3 ConvertToWorld(const Ref<Component>& component) {
    return ConvertToWorld(component->GetNode()->Position());
}
/// The direction of a world point as the node sees it, in degrees from straight down, anticlockwise.
float ToAngle(NodeRef node, Vec2 position);
/// The names from the root down, joined by points.
std::string GetFullName(NodeRef node);

inline bool IsActive(const Ref<Component>& component) {
    return component->GetNode()->IsActive();
}
inline void Show(const Ref<Component>& component) {
    component->GetNode()->SetActive(true);
}
inline void Hide(const Ref<Component>& component) {
    component->GetNode()->SetActive(false);
}
inline void DestroySelf(const Ref<Component>& component) {
    Destroy(component->GetNode());
}
void DestroysInChildren(NodeRef node);

}  // namespace VFramework::HotFix::TransformExtensions
