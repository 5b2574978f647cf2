/*
 * Runs the layout rules, each frame for those that are enabled, or at once for one subtree through
 * Layout::Rebuild. Rules join and leave a shared list as they are enabled and disabled. Both ways
 * lead to Apply, which relies on parents being listed before their children.
 */
#include "engine/ui/Layout.h"

#include <ranges>

#include "engine/Loop.h"
#include "engine/base/Single.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

using Rules = std::vector<Ref<LayoutRule>>;

/// `rules` lists parents before their children.
void Apply(const Rules& rules, bool force) {
    for (int axis = 0; axis < 2; ++axis) {
        // Read backwards, the list gives children before parents, so a fitter measures contents
        // that already have their fitted size.
        for (const auto& rule : rules | std::views::reverse) rule->Fit(axis);
        for (const auto& rule : rules) rule->Arrange(axis, force);
    }
}

int Depth(const Ref<LayoutRule>& rule) {
    int depth = 0;
    for (Ref<Node> node = rule->GetNode(); node.Get(); node = node->Parent()) ++depth;
    return depth;
}

struct RunningRules {
    RunningRules() { Loop::Add(Phase::Layout, {this, &RunningRules::Run}); }

    void Run() {
        // A newly enabled rule is appended wherever its node sits in the tree, so the order is
        // checked every frame and sorted only when broken. The sort is stable, so rules of equal
        // depth, such as two on one node, keep their order.
        if (!std::ranges::is_sorted(rules, {}, Depth)) std::ranges::stable_sort(rules, {}, Depth);
        Apply(rules, false);
    }

    Rules rules;
};

}  // namespace

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(AspectRatioFitter);

void Layout::Rebuild(const Ref<Node>& root) {
    Rules rules = root->GetComponentsInChildren<LayoutRule>();
    std::erase_if(rules, [](const Ref<LayoutRule>& rule) { return !rule || !rule->IsEnabled(); });
    Apply(rules, true);
}

float Layout::PreferredSize(const Node& node, int axis) {
    // A wish of 0 counts; only a negative one passes the question on to the group, the text and
    // the current size.
    if (const auto element = node.GetComponent<LayoutElement>(); element && element->preferred[axis] >= 0) {
        return element->preferred[axis];
    }
    if (const auto group = node.GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
        return group->PreferredSize(axis);
    }
    if (const auto text = node.GetComponent<Text>()) return text->PreferredSize(axis == 0 ? 0 : node.Size().x)[axis];
    return node.Size()[axis];
}

void LayoutRule::SetSizeAlong(int axis, float size) const {
    Vec2 both = GetNode()->Size();
    both[axis] = size;
    GetNode()->SetSize(both);
}

void LayoutRule::OnEnable() {
    Single<RunningRules>().rules.emplace_back(this);
}

void LayoutRule::OnDisable() {
    std::erase(Single<RunningRules>().rules, this);
}

void ContentSizeFitter::Fit(int axis) {
    if (axis == 0 ? horizontal : vertical) SetSizeAlong(axis, Layout::PreferredSize(*GetNode(), axis));
}

void AspectRatioFitter::Arrange(int axis, bool) {
    const auto parent = GetNode()->Parent();
    const auto image = GetComponent<Image>();
    // With no ratio and no sprite, x stays at 0 or below, and the next line leaves the node alone.
    const Vec2 shape = aspectRatio <= 0 && image && image->sprite ? image->sprite->NativeSize() : Vec2(aspectRatio, 1);
    if (!parent || shape.x <= 0 || shape.y <= 0) return;
    // A ratio of 2 in a 100 by 100 parent gives scales 50 and 100. Fitting takes 50, for 100 by
    // 50; covering takes 100, for 200 by 100.
    const Vec2 scales = parent->Size() / shape;
    SetSizeAlong(axis, shape[axis] * (cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)));
}

}  // namespace Engine
