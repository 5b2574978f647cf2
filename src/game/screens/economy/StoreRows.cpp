#include "game/screens/economy/StoreRows.h"

#include "game/contracts/Constant.h"
#include "game/managers/IapManager.h"

namespace HotFix {

std::string PriceOf(const TStore& row) {
    return IapManager::I().GetPriceString(std::to_string(row.StoreID));
}

std::optional<int> CoinsOf(const TStore& row) {
    for (const IntList& item : row.Items) {
        if (ToItem(item.at(0)) == ItemID::Coin) return item.at(1);
    }
    return std::nullopt;
}

}  // namespace HotFix
