/*
 * Shows or hides a node through its AnimationShowHide if it has one, and otherwise switches it
 * directly and returns a default task.
 */
#include "framework/extensions/UIExtensions.h"
#include "shell/ui/AnimationShowHide.h"

namespace VFramework::HotFix {

Task<> SceneObjectExtend::ShowActive(Ref<Node> node, bool active) {
    if (const auto animation = node->GetComponent<Shell::AnimationShowHide>()) {
        return active ? animation->PlayShowAni() : animation->PlayHideAni();
    }
    node->SetActive(active);
    return {};
}

}  // namespace VFramework::HotFix
