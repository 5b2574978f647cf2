/*
 * Keeps a component's callbacks in step with its node. Refresh compares what should run with what
 * does, and both SetEnabled and destruction go through it.
 */
#include "engine/scene/Component.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

Ref<Node> Component::GetNode() const {
    return _node;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::LoadChildren(const pugi::xml_node& element) {
    if (element.first_child()) throw std::runtime_error("this component takes no child elements");
}

void Component::Refresh() {
    // Callbacks may drop the last other reference, so this one keeps the component alive until the
    // end.
    const Ref<Component> held = this;
    const auto shown = [this] { return _node && _node->IsActiveInHierarchy() && !IsDestroyed(); };
    if (shown() && !std::exchange(_awake, true)) Guarded([this] { Awake(); });
    // Asked again because Awake may have deactivated the node or destroyed the component.
    const bool run = shown() && _enabled;
    if (run == std::exchange(_running, run)) return;
    if (run) Scene::Enlist(*this);
    Guarded([&] { run ? OnEnable() : OnDisable(); });
}

void Component::OnMarked() {
    Refresh();
}

void Component::OnRelease() {
    Guarded([this] { OnDestroy(); });
    if (Node* node = std::exchange(_node, nullptr)) std::erase(node->_components, this);
}

}  // namespace Engine
