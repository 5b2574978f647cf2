/*
 * Loads the offline notice on demand and keeps it in one shared record, whose flag and view Show
 * and CloseTips both use. Once bound, the notice is parented, activated and starts a countdown
 * that locks only the cancel button. Both buttons end in CloseTips, the settings button after
 * opening the system's settings.
 */
#include "game/screens/shared/UINetworkTipsView.h"

#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "game/player/RuntimeUtils.h"
#include "shell/sdk/Common.h"

namespace HotFix {
namespace {

constexpr int kTextCancel = 10732;
constexpr int kLockedSeconds = 3;
// Channels are written from 0 to 255 and scaled to 0 to 1: 94 becomes about 0.37.
const Color kBlue = Color(94, 107, 228, 255) / 255.f;
const Color kGray = Color(160, 160, 160, 255) / 255.f;

struct TheNotice {
    Ref<UINetworkTipsView> view;
    bool isOpen = false;  // also while it loads
};

}  // namespace

Task<> UINetworkTipsView::Show() {
    // The flag is set before the load is awaited, so a second call during the load returns here
    // instead of building another notice.
    if (std::exchange(Single<TheNotice>().isOpen, true)) co_return;
    const Ref<Node> root =
        co_await ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath("UI/UIDialog/uiNetworkTips"));
    if (!root) co_return;
    const Ref<UINetworkTipsView> view = Single<TheNotice>().view = Bind<UINetworkTipsView>(root);
    view->SetParent(UIRoot::Instance()->UIRootGuide);
    view->SetActive(true);
    view->CountDown();
}

void UINetworkTipsView::CloseTips() {
    TheNotice& notice = Single<TheNotice>();
    if (!notice.view) return;
    notice.isOpen = false;
    // The record is cleared before the view closes, so a repeated call finds nothing to close.
    std::exchange(notice.view, nullptr)->Close();
}

void UINetworkTipsView::ParseComponentExt() {
    AddClickEvent(_uiBtnCancel, &UINetworkTipsView::OnClose);
    AddClickEvent(_uiBtnSetting, &UINetworkTipsView::OnOpenSetting);
}

Task<> UINetworkTipsView::CountDown() {
    co_await WhileAlive(this);
    _uiBtnCancel->SetInteractable(false);
    _uiTxtCancel->SetColor(kGray);
    // The label counts (3), (2), (1), one second each, before it loses its number and the button
    // unlocks.
    for (int left = kLockedSeconds; left > 0; --left) {
        _uiTxtCancel->SetText(Format("{0}({1})", LangMgr::GetTxt(kTextCancel), left));
        co_await Delay(1s);
    }
    _uiTxtCancel->SetText(LangMgr::GetTxt(kTextCancel));
    _uiTxtCancel->SetColor(kBlue);
    _uiBtnCancel->SetInteractable(true);
}

void UINetworkTipsView::OnClose() {
    CloseTips();
}

void UINetworkTipsView::OnOpenSetting() {
    RuntimeUtils::SetCloseWithNoNet();
    Shell::Common::OpenSystemSetting();
    CloseTips();
}

}  // namespace HotFix
