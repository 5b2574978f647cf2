/*
 * Shows the count, description and icon of one item, then closes and calls back whoever opened it.
 */
#include "game/screens/results/UIUnlockNewPorpsView.h"

#include "core/Logger.h"
#include "game/config/ConfigMgr.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {

void UIUnlockNewPorpsView::ParseComponentExt() {
    AddClickEvent(_uiBtnClaim, &UIUnlockNewPorpsView::OnClaim);
}

void UIUnlockNewPorpsView::Refresh(const Args& args) {
    const auto param = args.Find<Param>(0);
    if (!param) {
        Logger::LogError("Param Error");
        // Leaves by the same way as the button, so that no empty dialog stays up.
        return OnClaim();
    }
    _param = *param;
    _uiTxtCount->SetText(std::to_string(_param.Num));
    _uiTxtDesc->SetText(LangMgr::GetTxt(Config().cfgTItemList.At(_param.Id).TipCont));
    _uiImgIcon->SetSprite(ItemSprite(_param.Id));
}

void UIUnlockNewPorpsView::OnClaim() {
    // Moved out of _param, so the callback runs after the close request and is not kept for a
    // second run.
    const Action<> onClosed = std::exchange(_param.OnClosed, nullptr);
    UIDialogManager::Instance().Close(this);
    onClosed();
}

}  // namespace HotFix
