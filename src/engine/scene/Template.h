#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace Engine {

/// A tree of nodes read from a ".prefab" file (docs/templates.md) and copied for each use.
class Template : public Asset {
public:
    /// Throws an error that names the node at fault.
    static Ref<Template> Parse(std::string_view xml);
    explicit Template(Ref<Node> root) : _root(std::move(root)) {}

    /// The master copy, which is outside the scene. For reading only.
    const Ref<Node>& Root() const { return _root; }
    /// A copy under `parent`, or among the scene's roots. It has the template's name.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const { return _root->Clone(parent); }

private:
    Ref<Node> _root;
};

}  // namespace Engine
