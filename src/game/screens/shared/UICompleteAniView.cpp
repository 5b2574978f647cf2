/*
 * Builds the celebration's view from its window template and, on request, plays its skeleton
 * animation on track 0 without a loop.
 */
#include "game/screens/shared/UICompleteAniView.h"

#include "engine/anim/Skeleton.h"
#include "game/screens/shared/Templates.h"

namespace HotFix {

Ref<UICompleteAniView> UICompleteAniView::Create(const Args& args) {
    return Bind<UICompleteAniView>(InstantiateTemplate(std::string("UI/UIWindow/") + UIViewName), args);
}

void UICompleteAniView::PlayAnimation() {
    _uiAnim->GetComponent<Skeleton>()->SetAnimation(0, "animation", false);
}

}  // namespace HotFix
