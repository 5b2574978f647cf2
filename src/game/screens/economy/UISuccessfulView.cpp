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
}

void UISuccessfulView::OnClickOK() {
    Global::DispatchEvent(EVENT_CLOSE);
    Close(DialogAniType::FadeMoveOut);
    Single<State>().isShow = false;
}

}  // namespace HotFix
