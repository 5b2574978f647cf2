/*
 * Builds, copies, moves and tears down the tree of nodes. A parent holds references to its
 * children, while a child holds only a bare back link, so changes to the tree have to keep both
 * sides in step. Create and Clone both end in SetParent, which links the node and then lets
 * RefreshActive work out whether it runs: a node is active in the hierarchy only if its own switch
 * is on and its parent is active there. Changes to a child list also raise the parent's child
 * revision.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace Engine {

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Ref<Node> node = Make<Node>(std::move(name));
    node->SetParent(parent);
    return node;
}

// Children and components may outlive the node through references held elsewhere, so their bare
// back links are cleared here.
Node::~Node() {
    for (const auto& child : _children) child.Get()->_parent = nullptr;
    for (const auto& component : _components) component.Get()->_node = nullptr;
}

// The copy is finished before it is linked, so its components become active together in the one
// SetParent call and not piece by piece.
Ref<Node> Node::Clone(const Ref<Node>& parent) const {
    Ref<Node> copy = CopyTree();
    copy->SetParent(parent);
    return copy;
}

Ref<Node> Node::CopyTree() const {
    Ref<Node> copy = Make<Node>(_name);
    // A new node starts out stale, so the pose can be written directly, without Invalidate.
    copy->_place = _place;
    copy->_active = _active;
    copy->_layer = _layer;
    for (const auto& component : _components) {
        // Components that no template can name were added by code, which adds them to the copy if it wants them.
        if (const auto* type = component ? ComponentType::Of(*component) : nullptr)
            copy->Attach(type->copy(*component));
    }
    copy->_children.reserve(_children.size());
    for (const auto& child : _children) {
        // The link is made by hand because the half-built copy must stay outside the scene:
        // SetParent with an empty parent would make it a root.
        if (child) copy->_children.emplace_back(child->CopyTree())->_parent = copy.Get();
    }
    return copy;
}

std::string Node::Path() const {
    return Parent().Get() ? _parent->Path() + "/" + _name : _name;
}

// The owner is the scene's top node when `parent` is empty. Setting the present parent again does
// nothing, so the sibling order stays as it is.
void Node::SetParent(const Ref<Node>& parent, bool keepWorldPose) {
    Node& owner = parent.Get() ? *parent : Scene::Top();
    if (&owner == _parent) return;
    // The walk up from the new owner must not meet this node, or the tree would close into a ring
    // and the recursive walks would not end.
    if (owner.IsWithin(this)) throw std::logic_error("cannot put " + Path() + " below itself");
    // Detach drops the old parent's reference, which may be the last one; this one keeps the node
    // alive until it is linked again.
    const Ref<Node> held = this;
    // The world pose has to be read while the old parent is still linked.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const Vec2 size = Size();

    Detach();
    _parent = &owner;
    owner._children.push_back(held);
    ++owner._childRevision;
    Invalidate();
    if (keepWorldPose) {
        const Vec3 parentScale = owner.WorldScale();
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. With a zero on some
        // axis there is no such quotient, and the local scale stays.
        if (parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0) SetLocalScale(scale / parentScale);
        SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActive();
}

void Node::Detach() {
    if (_parent) ++_parent->_childRevision;
    // The link is cleared before the erase, which comes last because it may destroy this node.
    if (Node* parent = std::exchange(_parent, nullptr)) std::erase(parent->_children, this);
}

// Takes one step and lets the next node follow the rest: "a/b" finds the child "a", which then
// looks for "b". An empty step or "." stays here, and ".." from a root finds nothing.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](const Node* next) -> Ref<Node> {
        return !next || slash == path.npos ? const_cast<Node*>(next) : next->Find(path.substr(slash + 1));
    };
    if (step.empty() || step == ".") return follow(this);
    if (step == "..") return follow(Parent().Get());
    for (const auto& child : _children) {
        if (!child || child->_name != step) continue;
        // Siblings may share a name, so when the rest of the path fails below one of them the next
        // is tried.
        if (auto found = follow(child.Get())) return found;
    }
    return nullptr;
}

Ref<Node> Node::Require(std::string_view path) const {
    Ref<Node> found = Find(path);
    if (!found.Get()) throw std::runtime_error(fmt::format("{} has no node \"{}\"", Path(), path));
    return found;
}

bool Node::IsWithin(const Ref<Node>& ancestor) const {
    return ancestor == this || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    Ref<Node> held = this;
    ++_parent->_childRevision;
    std::erase(siblings, held);
    // The index counts places after the removal: moving A to 1 in A B C gives B A C. Clamping lets
    // SetAsLastSibling pass the largest int.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(held));
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active && _parent) ++_parent->_childRevision;
    RefreshActive();
}

void Node::RefreshActive() {
    if (_activeInHierarchy == (_active && _parent && _parent->_activeInHierarchy)) return;
    // The whole subtree changes before any component hears of it, so each sees a settled tree.
    SpreadActive();
    RefreshComponents();
}

void Node::SpreadActive() {
    _activeInHierarchy = _active && _parent && _parent->_activeInHierarchy;
    for (const auto& child : _children) {
        // A child that is switched off is already inactive in the hierarchy, whatever its parent
        // does, so its subtree needs no change.
        if (child.Get()->_active) child.Get()->SpreadActive();
    }
}

void Node::RefreshComponents() {
    // Refresh may add or remove nodes and components, so the walk ends before the first call, and
    // the references keep the collected components alive.
    std::vector<Ref<Component>> components;
    ForEachComponent(false, [&](const Ref<Component>& component) { components.push_back(component); });
    for (const auto& component : components) component.Get()->Refresh();
}

// The starting node's own switch is not asked, so a node that was just switched off still reaches
// its components.
void Node::ForEachComponent(bool includeInactive, const std::function<void(const Ref<Component>&)>& visit) const {
    for (const auto& component : _components) visit(component);
    for (const auto& child : _children) {
        if (includeInactive || child.Get()->_active) child.Get()->ForEachComponent(includeInactive, visit);
    }
}

void Node::SetLayer(int layer, bool withChildren) {
    _layer = layer & 31;
    if (!withChildren) return;
    for (const auto& child : _children) child->SetLayer(layer, true);
}

void Node::Attach(Ref<Component> component) {
    component->_node = this;
    _components.push_back(component);
    component->Refresh();
}

// Components are told of the switch-off while the subtree is still whole. Then components go
// before children, each list from the back, and the last entry is read afresh every round because
// a release may change the list.
void Node::OnRelease() {
    SetActive(false);
    while (!_components.empty()) {
        const Ref<Component> component = _components.back();
        ReleaseNow(*component.Get());
        std::erase(_components, component);
    }
    while (!_children.empty()) {
        const Ref<Node> child = _children.back();
        ReleaseNow(*child.Get());
        child.Get()->Detach();
    }
    Detach();
}

}  // namespace Engine
