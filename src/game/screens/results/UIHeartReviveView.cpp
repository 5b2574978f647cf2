/*
 * Picks the revive item, and with it the coin price, by how often this play was revived, and
 * offers coins to more players than the base class.
 */
#include "game/screens/results/UIHeartReviveView.h"

#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"

namespace HotFix {

int UIHeartReviveView::GetReviveCost() {
    const IntList& revives = Config().cfgTConstant.LevelReviveItemId;
    // With three items, counts 0, 1 and 2 take them in order and 5 stays on the last. The list
    // must not be empty. Params.ItemID is stored because OnCoinRevive charges by it.
    Params.ItemID = ToItem(revives.at(std::min(static_cast<size_t>(Params.ReviveCount), revives.size() - 1)));
    return PriceOf(Params.ItemID);
}

bool UIHeartReviveView::IsShowCoinReviveBtn() const {
    return DB::User().Level <= Config().cfgTConstant.ReviveOnlyVideoLevel || UICommonReviveView::IsShowCoinReviveBtn();
}

}  // namespace HotFix
