#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// The one tree of live nodes, and the calls that reach its components.
class Scene {
public:
    Scene();

    /// The nodes without a parent.
    static const std::vector<Ref<Node>>& Roots();
    /// The first node at this path below the roots, "UIRoot/UICanvas" say.
    static Ref<Node> Find(std::string_view path);

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    /// Destroys every node.
    static void Clear();

private:
    friend class Node;
    friend class Component;

    static Node& Top();
    static void Enlist(Component& component);
    static void Notify(const Action<Component&>& call);
    void Update();
    void LateUpdate();

    Ref<Node> _top;
    std::vector<Ref<Component>> _updating;
};

}  // namespace Engine
