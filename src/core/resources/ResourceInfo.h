/// The pool of one path: its template, and the collected instances that wait, inactive, at the scene's root.
#pragma once

#include "core/resources/ClassPools.h"
#include "engine/scene/Template.h"

namespace VFramework::Core {

class ResourceInfo : public IClassPool {
public:
    /// The oldest waiting instance or a new one, inactive either way. Empty when the template is gone.
    Ref<Node> Pop();
    void Push(const Ref<Node>& go, bool isDestroyImmediate);

    Ref<Template> res;

private:
    std::deque<Ref<Node>> _freeList;
};

}  // namespace VFramework::Core
