/// One timed offer: the store rows that it sells, what they hold together, and when it ends.
#pragma once

#include "game/config/EconomyRows.h"
#include "game/contracts/BundleConst.h"

namespace HotFix {

class BundleData : public Object {
public:
    /// From the TBundleActivity row. Without that row the offer is empty and already over.
    BundleData(int id, DateTime createTime);

    int ID;
    int ThemeID = 0;
    BundleType Type = BundleType::ReBuy;
    int Discount = 0;
    int TitleLangId = 0;
    /// A combined offer lists the whole bundle first, then its single products.
    std::vector<const TStore*> BundleStores;
    /// Counts by item id, summed over all the stores.
    OrderedMap<int, int> Rewards;
    /// The first store; 0 without any.
    int DefaultBundleStoreId = 0;

    bool Sells(int storeId) const;

    bool IsPassed() const { return GetLastTime().Ticks <= 0; }
    /// The time left, negative once past.
    TimeSpan GetLastTime() const { return _endTime - Clock::Now(); }

    /// Whether its pop-up has not been shown today.
    bool NeedPush() const;
    void StartPush();

private:
    void AddStore(int storeId);

    DateTime _endTime;
    std::int64_t _pushTime;
};

}  // namespace HotFix
