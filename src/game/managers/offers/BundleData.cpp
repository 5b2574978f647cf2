/*
 * Puts one offer together from its config row and its creation time. The stores are resolved one
 * by one and their items added up, while the time of the last pop-up is read from the save and
 * written back to it by StartPush.
 */
#include "game/managers/offers/BundleData.h"

#include "core/Logger.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"

namespace HotFix {

BundleData::BundleData(int id, DateTime createTime)
    : ID(id), _pushTime(DB::BundleDBData().PushTime.ValueOr(id, kUnset)) {
    const TBundleActivity* row = Config().cfgTBundleActivity.Find(id);
    if (!row) {
        Logger::LogError(Format("[BundleData.Create() => 礼包购买活动找不到配置,id:{0}]", id));
        return;
    }
    ThemeID = row->ThemeID;
    Type = static_cast<BundleType>(row->Type);
    Discount = row->Discount;
    TitleLangId = row->TitleText;
    // The config gives minutes, and 1.5 becomes 90,000 milliseconds. Counting from the creation
    // time keeps a restart from extending the offer.
    _endTime = createTime.AddMilliseconds(std::llround(row->ActiviteTime * 60'000.0));
    for (const int storeId : row->InfoStrs) AddStore(storeId);
    if (!BundleStores.empty()) DefaultBundleStoreId = BundleStores.front()->ID;
}

void BundleData::AddStore(int storeId) {
    const TStore* store = Config().cfgTStore.Find(storeId);
    if (!store) {
        Logger::LogError(
            Format("[BundleData.Create() => 礼包id:{0}中找到不对应的store配置，store id:{1}]", ID, storeId));
        return;
    }
    BundleStores.push_back(store);
    for (const IntList& item : store->Items) {
        // Two stores with 100 and 50 of an item make 150; zero counts add no entry.
        if (item.at(1) != 0) Rewards[item[0]] += item[1];
    }
}

bool BundleData::Sells(int storeId) const {
    return std::ranges::find(BundleStores, storeId, &TStore::ID) != BundleStores.end();
}

bool BundleData::NeedPush() const {
    // Calendar days count, not 24 hours: shown at 23:50, it is due again at 00:10.
    return _pushTime <= 0 || DateTime{_pushTime}.Date() != Clock::Now().Date();
}

void BundleData::StartPush() {
    _pushTime = Clock::Now().Ticks;
    DB::BundleDBData().PushTime.Set(ID, _pushTime);
}

}  // namespace HotFix
