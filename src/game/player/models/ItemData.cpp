/*
 * Fills reward records and recycles them through one shared queue: creation takes the front
 * record, or makes one when the queue is empty, and SetData overwrites what it held.
 */
#include "game/player/models/ItemData.h"

#include "core/Logger.h"
#include "game/config/ConfigMgr.h"

namespace HotFix {
namespace {

struct ItemDataPool : std::deque<Ref<ItemData>> {};

}  // namespace

void ItemData::SetData(int id, int count) {
    Count = count;
    // A reused record that already has this item's row skips the lookup. After a failed lookup the
    // row is null, so the same id is searched and logged again.
    if (ItemConfig && ItemID == ToItem(id)) return;
    ItemID = ToItem(id);
    ItemConfig = Config().cfgTItemList.Find(id);
    if (!ItemConfig) Logger::LogError(Format("[ItemData.SetData() => id:{0} 找不到配置文件]", id));
}

Ref<ItemData> ItemDataFactory::CreateItemData(int id, int count) {
    auto& spares = Single<ItemDataPool>();
    if (spares.empty()) spares.push_back(Make<ItemData>());
    Ref<ItemData> data = std::move(spares.front());
    spares.pop_front();
    data->SetData(id, count);
    return data;
}

Ref<ItemData> ItemDataFactory::CreateItemData(const IntList& reward) {
    if (reward.size() == 2) return CreateItemData(reward[0], reward[1]);
    Logger::LogError("[创建道具数据对象失败, 配置数据格式不正确]");
    return nullptr;
}

void ItemDataFactory::RecycleItemData(Ref<ItemData> data) {
    if (data) Single<ItemDataPool>().push_back(std::move(data));
}

}  // namespace HotFix
