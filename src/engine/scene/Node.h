// A named place in the scene that holds children and components. Every node has a 3D pose and a rectangle; outside the
// canvas the rectangles are empty, and the anchored position is simply the local position.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Node : public Object {
public:
    /// A new active node under `parent`, or among the scene's roots.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
    /// A node outside the scene, whose components do not run: the stuff of templates.
    explicit Node(std::string name = {}) : _name(std::move(name)) {}
    ~Node() override;
    /// A deep copy with the same local pose, under `parent` or among the scene's roots.
    Ref<Node> Clone(const Ref<Node>& parent = nullptr) const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    // The tree. A destroyed node stays among its parent's children until the end of the frame.
    Ref<Node> Parent() const { return _parent && !_parent->_isTop ? _parent : nullptr; }
    /// Becomes the last child of `parent`, or a root. Without `keepWorldPose` the local pose stays.
    void SetParent(const Ref<Node>& parent, bool keepWorldPose = false);
    /// Walk a copy when the walk may add, move or reorder children.
    const std::vector<Ref<Node>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Changes whenever a child comes, goes, moves among its siblings or is switched on or off.
    uint32_t ChildRevision() const { return _childRevision; }
    /// Throws when there is no such child.
    Ref<Node> Child(int index) const { return _children.at(static_cast<size_t>(index)); }
    /// The node at a path of names below this one, active or not; ".." steps up. Empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// As Find, but throws an error that names the path.
    Ref<Node> Require(std::string_view path) const;
    /// True for `ancestor` itself and everything below it.
    bool IsWithin(const Ref<Node>& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The node's own switch.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// The render layer, 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer, bool withChildren = false);

    // Components.
    const std::vector<Ref<Component>>& Components() const { return _components; }
    void Attach(Ref<Component> component);
    template <class T, class... A>
    Ref<T> AddComponent(A&&... arguments) {
        Ref<T> component = Make<T>(std::forward<A>(arguments)...);
        Attach(component);
        return component;
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (auto typed = component.As<T>()) return typed;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// The component of the node at `path`; empty when either is missing.
    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<Node> node = Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
    /// On this node or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    /// On this node and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        ForEachComponent(includeInactive, [&](const Ref<Component>& component) {
            if (auto typed = component.As<T>()) found.push_back(std::move(typed));
        });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // The pose.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _place.rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(_place.rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 LocalScale() const { return _place.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    /// Turns about an axis of the node's own space, or of the world.
    void Rotate(Vec3 axis, float degrees);
    void RotateInWorld(Quat turn) { SetRotation(turn * Rotation()); }

    const Mat4& WorldMatrix() const {
        if (_stale) Recompute();
        return _world;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// The origin for a node that is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of the node's own.
    Vec2 AnchorMin() const { return _place.anchorMin; }
    Vec2 AnchorMax() const { return _place.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _place.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _place.position; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _place.sizeDelta; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const {
        if (_stale) Recompute();
        return _size;
    }
    /// Sets the size delta so that the rectangle has this size under the present anchors.
    void SetSize(Vec2 size);
    /// The rectangle in the node's own space, where the pivot is the origin.
    Rect GetRect() const {
        const Vec2 size = Size();
        return {-size.x * _place.pivot.x, -size.y * _place.pivot.y, size.x, size.y};
    }
    /// How far the bottom-left and top-right corners lie from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - _place.sizeDelta * _place.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _place.sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    // Tweens whose target is this node.
    Tween MoveTo(Vec3 world, Seconds duration);
    Tween MoveXTo(float x, Seconds duration);
    Tween MoveYTo(float y, Seconds duration);
    Tween LocalMoveTo(Vec3 local, Seconds duration);
    Tween LocalMoveXTo(float x, Seconds duration);
    Tween LocalMoveYTo(float y, Seconds duration);
    Tween AnchorMoveTo(Vec2 anchored, Seconds duration);
    Tween AnchorMoveXTo(float x, Seconds duration);
    Tween AnchorMoveYTo(float y, Seconds duration);
    Tween SizeDeltaTo(Vec2 size, Seconds duration);
    Tween ScaleTo(Vec3 scale, Seconds duration);
    Tween ScaleTo(float scale, Seconds duration) { return ScaleTo(Vec3(scale), duration); }
    /// The short way round.
    Tween RotateTo(Vec3 worldDegrees, Seconds duration);
    Tween LocalRotateTo(Vec3 degrees, Seconds duration);
    /// By any angle, also beyond a whole turn.
    Tween LocalRotateBy(Vec3 degrees, Seconds duration);
    /// Hops to the place in arcs `power` high.
    Tween JumpTo(Vec3 world, float power, int jumps, Seconds duration);
    Tween LocalJumpTo(Vec3 local, float power, int jumps, Seconds duration);
    /// Swings out by `punch` and settles where it began; `vibrato` is the number of swings a second.
    Tween PunchScale(Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
    Tween PunchPosition(Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
    Tween PunchRotation(Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
    /// Fades everything below the node through its canvas group, which is added when missing and is the tween's target.
    Tween FadeTo(float alpha, Seconds duration);
    void KillTweens(bool complete = false) { Tween::KillAll(this, complete); }

private:
    friend class Component;
    friend class Scene;

    struct Place {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};
    };

    void OnRelease() override;
    Ref<Node> CopyTree() const;
    void Detach();
    void RefreshActive();
    void SpreadActive();
    void RefreshComponents();
    void ForEachComponent(bool includeInactive, const std::function<void(const Ref<Component>&)>& visit) const;
    template <class T>
    void Change(T& field, T value);
    void Invalidate();
    void Recompute() const;
    Vec3 AnchorPoint() const;

    std::string _name;
    Node* _parent = nullptr;  // The parent owns this node and clears the link when it lets go.
    std::vector<Ref<Node>> _children;
    std::vector<Ref<Component>> _components;
    Place _place;
    mutable Mat4 _world{1};
    mutable Vec2 _size{0};
    mutable bool _stale = true;
    bool _active = true, _activeInHierarchy = false, _isTop = false;
    int _layer = 0;
    uint32_t _childRevision = 0;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return _node ? _node->GetComponent<T>() : nullptr;
}

}  // namespace Engine
