/*
 * Writes each streak step's bonus into its label and closes on either button; the play button then
 * also sends the event that starts the level.
 */
#include "game/screens/results/UIWinningStreakView.h"

#include "game/config/ConfigMgr.h"
#include "game/player/models/BoosterDataModel.h"

namespace HotFix {

void UIWinningStreakView::ParseComponentExt() {
    AddClickEvent(_uiBtnPlay, &UIWinningStreakView::OnPlay);
    AddClickEvent(_uiBtnClose, &UIWinningStreakView::OnClose);
}

void UIWinningStreakView::Refresh(const Args&) {
    for (int step = 1; step <= kSteps; ++step) {
        const int itemId = BoosterDataModel::Instance().GetWinningStreakItem(step);
        // A step with item id 0, or with an id that has no row, leaves its label as it was.
        if (const TItemList* reward = itemId != 0 ? Config().cfgTItemList.Find(itemId) : nullptr) {
            // Steps count from 1 but the nodes from 0: step 1 fills uiItem0, step 5 uiItem4. An
            // EffectParam of 10 reads "+10s".
            _uiWinningStreakNode->Find<Text>(Format("uiItem{0}/uiTxt", step - 1))
                ->SetText(Format("+{0}s", reward->EffectParam));
        }
    }
}

void UIWinningStreakView::OnPlay() {
    OnClose();  // First, because the picker hears nothing until it is back.
    UIEvent::DispatchEvent<UIWinningStreakView>(UIWinningStreakPlayGame);
}

void UIWinningStreakView::OnClose() {
    UIDialogManager::Instance().Close(this);
}

}  // namespace HotFix
