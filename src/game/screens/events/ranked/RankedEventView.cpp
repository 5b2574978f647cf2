/*
 * Fixes the order in which a ranked page opens and closes, and leaves the hooks OnOpened and
 * OnLeft to the page itself.
 */
#include "game/screens/events/ranked/RankedEventView.h"

#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/screens/shared/IntroduceMgr.h"

namespace HotFix {

void RankedEventView::Refresh(const Args&) {
    HideCounters();
    FadeIn();
}

Task<> RankedEventView::FadeIn() {
    co_await WhileAlive(this);
    const EActivityType type = _result.Event().Type;
    co_await Enter();
    // The push is finished and the page set up before the introduction is asked for, so the
    // introduction finds a page that is already filled.
    GlobalMgr::ActivityMgr().GetActivity(type)->FinishPush();
    OnOpened();
    IntroduceMgr::Instance().ShowActivityIntroduce(type, true);
}

void RankedEventView::OnClickInfo() {
    IntroduceMgr::Instance().ShowActivityIntroduce(_result.Event().Type, false);
}

void RankedEventView::AddDismissal(const Ref<Button>& catcher, const Ref<Node>& pop) {
    // Captures both references by value, since the handler runs long after this call has ended.
    AddClickEvent(catcher, [catcher, pop] {
        catcher->GetNode()->SetActive(false);
        pop->SetActive(false);
    });
}

void RankedEventView::OnClosed() {
    EventPageView::OnClosed();
    OnLeft();
    Global::DispatchEvent(GlobalEvent::CheckPush);
}

}  // namespace HotFix
