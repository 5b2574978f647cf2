// Behaviour and looks attached to a node. A component is copyable, because cloning a node copies its components; it
// therefore finds other nodes in Awake and not before.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Record.h"

namespace pugi {
class xml_node;
}

namespace Engine {

class Drawable;
class Node;

class Component : public Object {
public:
    RECORD(Component);

    Component() = default;
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}

    /// Empty before the component is added to a node.
    Ref<Node> GetNode() const;
    template <class T>
    Ref<T> GetComponent() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the scene.
    bool IsActiveAndEnabled() const { return _running; }

    /// Takes the child elements that the template gives this component. Throws when they are no good.
    virtual void LoadChildren(const pugi::xml_node& element);
    /// For the renderer, which asks every component in every frame and cannot afford a cast.
    virtual Drawable* AsDrawable() { return nullptr; }

protected:
    /// Once, when the node is first active in the scene, whether or not the component is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    /// Overrides of these two do not call the base, which takes the component off the frame's list.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }
    virtual void OnDisable() {}
    /// At the end of the frame in which the component or its node was destroyed. Drop handlers here.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    void OnMarked() final;
    void OnRelease() final;
    /// Wakes, enables or disables the component to match its node.
    void Refresh();

    Node* _node = nullptr;  // The node owns the component and clears this when it lets go.
    bool _enabled = true, _awake = false, _running = false, _started = false, _listed = false;
    bool _wantsUpdate = true, _wantsLateUpdate = true;
};

}  // namespace Engine
