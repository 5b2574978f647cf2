#pragma once

#include "engine/scene/Node.h"

/// Look-ups on scene nodes that answer with an empty Ref when anything on the way is missing.
namespace VFramework::Core::SceneObjectExtensions {

using Engine::Node;
using Engine::Ref;

/// Every node has a rectangle, so this is the child at `path`.
inline Ref<Node> FindRectTransform(const Ref<Node>& self, std::string_view path) {
    return self ? self->Find(path) : nullptr;
}

template <class T>
Ref<T> Find(const Ref<Node>& self, std::string_view path) {
    return self ? self->Find<T>(path) : nullptr;
}

/// With `ifNotAdd`, a node that has no such component gets one.
template <class T>
Ref<T> GetComponent(const Ref<Node>& self, bool ifNotAdd) {
    if (!self) return nullptr;
    return ifNotAdd ? self->GetOrAddComponent<T>() : self->GetComponent<T>();
}

}  // namespace VFramework::Core::SceneObjectExtensions
