#include "game/screens/economy/UISuccessfulView.h"

namespace HotFix {
namespace {

struct State {
    bool isShow = false;
};

}  // namespace

void UISuccessfulView::Open() {
    if (!IsShow()) Create<UISuccessfulView>()->Push()->Show(DialogAniType::MoveIn);
}

bool UISuccessfulView::IsShow() {
    return Single<State>().isShow;
}

void UISuccessfulView::ParseComponentExt() {
    Single<State>().isShow = true;
    AddClickEvent(_uiOKBtn, &UISuccessfulView::OnClickOK);
    // An offer that was just bought makes way for the home window's next pop-up, which must not bury the confirmation.
    Listen(Global::Dispatcher(), GlobalEvent::CheckPush, {this, [this] { Root->SetAsLastSibling(); }});
}

void UISuccessfulView::OnClickOK() {
    Global::DispatchEvent(EVENT_CLOSE);
    Close(DialogAniType::FadeMoveOut);
    Single<State>().isShow = false;
}

}  // namespace HotFix
