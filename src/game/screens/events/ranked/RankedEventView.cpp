#include "game/screens/events/ranked/RankedEventView.h"

#include "framework/extensions/MotionExtend.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/screens/shared/IntroduceMgr.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {

void RankedEventView::Refresh(const Args&) {
    UITopBannerView::I()->Push({});
    FadeIn();
}

Task<> RankedEventView::FadeIn() {
    co_await WhileAlive(this);
    const EActivityType type = _result.Event().Type;
    Root->GetOrAddComponent<CanvasGroup>()->alpha = 0;
    co_await NextFrame();
    MotionExtend::PlayFadeMoveIn(Root);
    GlobalMgr::ActivityMgr().GetActivity(type)->FinishPush();
    OnOpened();
    IntroduceMgr::Instance().ShowActivityIntroduce(type, true);
}

void RankedEventView::OnClickInfo() {
    IntroduceMgr::Instance().ShowActivityIntroduce(_result.Event().Type, false);
}

void RankedEventView::AddDismissal(const Ref<Button>& catcher, const Ref<Node>& pop) {
    AddClickEvent(catcher, [catcher, pop] {
        catcher->GetNode()->SetActive(false);
        pop->SetActive(false);
    });
}

void RankedEventView::OnClosed() {
    // First, because the dialogs that the next steps bring up push states of their own.
    UITopBannerView::I()->Pop();
    UIDialogView::OnClosed();
    OnLeft();
    Global::DispatchEvent(GlobalEvent::CheckPush);
}

}  // namespace HotFix
