/*
 * Derives from a store row the price text and the coin counts that selling screens show.
 */
#include "game/screens/economy/StoreRows.h"

#include "game/contracts/Constant.h"
#include "game/managers/IapManager.h"

namespace HotFix {

std::string PriceOf(const TStore& row) {
    return IapManager::I().GetPriceString(std::to_string(row.StoreID));
}

IntList CoinsOf(const TStore& row) {
    IntList counts;
    for (const IntList& item : row.Items) {
        if (ToItem(item.at(0)) == ItemID::Coin) counts.push_back(item.at(1));
    }
    // Empty if the row has no coins, so check before taking the front.
    return counts;
}

}  // namespace HotFix
