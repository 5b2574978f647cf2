/*
 * Shows how many pickaxes are left; the finish button closes the dialog and sends the event on
 * which the treasure screen pays the open chests, while the other button just closes.
 */
#include "game/screens/events/treasure/UITreasureResultView.h"

#include "game/player/DB.h"

namespace HotFix {

void UITreasureResultView::ParseComponentExt() {
    constexpr int kPickaxesLeftText = 10754;
    AddClickEvent(_uiBtnFinish, &UITreasureResultView::OnFinish);
    AddClickEvent(_uiBtnClose, {this, [this] { Close(); }});
    _uiTxtDes->SetText(Format(LangMgr::GetTxt(kPickaxesLeftText), DB::User().GetItemNum(ItemID::Pickaxe)));
}

void UITreasureResultView::OnFinish() {
    Close();
    UIEvent::DispatchEvent<UITreasureResultView>(FinishTreasure);
}

}  // namespace HotFix
