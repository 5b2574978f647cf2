/// One reward: an item, a count and the item's row. Records come from ItemDataFactory, which reuses those given back.
#pragma once

#include "game/config/EconomyRows.h"
#include "game/contracts/Constant.h"

namespace HotFix {

class ItemData : public Object {
public:
    Constant::ItemID ItemID{};
    int Count = 0;
    const TItemList* ItemConfig = nullptr;  // null, after a logged error, when the table lacks the item

    void SetData(int id, int count);
};

class ItemDataFactory {
public:
    static Ref<ItemData> CreateItemData(int id, int count);
    /// From a pair [id, count]. Anything else logs an error and gives null.
    static Ref<ItemData> CreateItemData(const IntList& reward);
    static void RecycleItemData(Ref<ItemData> data);
};

}  // namespace HotFix
