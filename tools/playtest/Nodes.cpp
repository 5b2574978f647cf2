/*
 * Lists the active nodes in drawing order, finds one by the end of its path, and works out whether
 * a tap would reach it. ActiveNodes gathers the list from bottom to top, and FindShown searches it
 * from the back, so the topmost match wins. RequireShown turns a missing node into a failed
 * command. TapObstacle compares what the event system hits at a node's centre with the node
 * itself, and IsTappable builds on that. Nothing is kept between calls: the scene is walked
 * afresh.
 */
#include "tools/playtest/Nodes.h"

#include "engine/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "tools/playtest/Command.h"

namespace Playtest {
namespace {

// A node whose canvas is disabled counts as an ordinary one, so Collect walks on through it.
bool IsCanvas(const Node& node) {
    const auto canvas = node.GetComponent<Canvas>();
    return canvas && canvas->IsEnabled();
}

/// Leaves out the canvases below `node`, which have their own place in the drawing order.
void Collect(const Ref<Node>& node, std::vector<Ref<Node>>& nodes) {
    if (!node || !node->IsActive()) return;
    nodes.push_back(node);
    for (const auto& child : node->Children()) {
        if (!IsCanvas(*child)) Collect(child, nodes);
    }
}

// Compares from the last step backwards, climbing a parent per step. For "Shop//Buy" the node must
// be named "Buy"; what remains, "Shop/", is tried without its slash on the parent and then on each
// node further up, so zero steps between the two also match. The empty pattern is tested before
// the null node, so that "/Root" matches a node without a parent.
bool Matches(const Ref<Node>& node, std::string_view pattern) {
    if (pattern.empty()) return true;
    if (!node) return false;
    if (pattern.ends_with('/')) {
        return Matches(node, pattern.substr(0, pattern.size() - 1)) || Matches(node->Parent(), pattern);
    }
    const size_t slash = pattern.rfind('/');
    if (slash == pattern.npos) return node->Name() == pattern;
    return node->Name() == pattern.substr(slash + 1) && Matches(node->Parent(), pattern.substr(0, slash));
}

// False for a node whose press goes to another, such as an ancestor.
bool TakesPresses(const Ref<Node>& node) {
    return EventSystem::Receiver(node, Gesture::Press) == node;
}

}  // namespace

std::vector<Ref<Node>> ActiveNodes() {
    std::vector<Ref<Node>> nodes;
    for (const auto& root : Scene::Roots()) {
        if (!IsCanvas(*root)) Collect(root, nodes);
    }
    // Collect stops at nested canvases, so they are gathered here. The order of Canvas::All
    // becomes the order that FindShown relies on.
    for (const auto& canvas : Canvas::All()) Collect(canvas->GetNode(), nodes);
    return nodes;
}

Ref<Node> FindShown(std::string_view pattern) {
    const auto nodes = ActiveNodes();
    const auto top =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const auto& node) { return Matches(node, pattern); });
    return top != nodes.rend() ? *top : nullptr;
}

Ref<Node> RequireShown(std::string_view pattern) {
    Ref<Node> node = FindShown(pattern);
    if (!node) Fail("no active node is called {}", pattern);
    return node;
}

Vec2 CentreOf(const Node& node) {
    return RectUtility::ScreenRect(node).Center();
}

std::optional<std::string> TapObstacle(const Ref<Node>& node) {
    const Vec2 centre = CentreOf(*node);
    if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(centre)) return "it is off the screen";
    const Ref<Node> hit = EventSystem::HitTest(centre), receiver = EventSystem::Receiver(hit, Gesture::Press);
    // A node that takes presses must be the receiver itself. For another, such as a label, it is
    // enough that nothing is hit, that the hit lies within it, or that it lies within whatever
    // takes the tap.
    const bool reached = TakesPresses(node) ? receiver == node
                                            : !hit || hit->IsWithin(node) || node->IsWithin(receiver ? receiver : hit);
    if (reached) return std::nullopt;
    // Without a hit, only a node that takes presses gets this far, since the other case counts no
    // hit as reached.
    return hit ? (receiver ? receiver : hit)->Path() + " would take the tap" : "the tap would go through it";
}

bool IsTappable(const Ref<Node>& node) {
    const auto control = node->GetComponent<Selectable>();
    return TakesPresses(node) && (!control || control->IsInteractable()) && !TapObstacle(node);
}

std::optional<std::string> OwnText(const Node& node) {
    // The field is asked first, so its content wins over a Text on the same node.
    if (const auto field = node.GetComponent<InputField>()) return field->GetText();
    if (const auto text = node.GetComponent<Text>()) return text->GetText();
    return std::nullopt;
}

}  // namespace Playtest
