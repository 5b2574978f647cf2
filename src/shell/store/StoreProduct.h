/// The catalogue of what the phone's shop sells, read from the table "TStoreProduct" on first use.
#pragma once

#include "core/util/Singleton.h"
#include "shell/Prelude.h"

namespace Shell {

struct StoreProductDef {
    RECORD(StoreProductDef);
    /// Its decimal text is the store product id.
    FIELD(int, ProductID);
    /// In US dollars.
    FIELD(float, Price);
    /// 0 consumable, 1 non-consumable, 2 subscription.
    FIELD(int, ProductType);
    /// The product's id in the phone's shop.
    FIELD(std::string, StoreID);
};

class StoreProduct : public Singleton<StoreProduct> {
public:
    StoreProduct();

    /// Null when the catalogue has no such key.
    const StoreProductDef* Find(const std::string& storeProductId) const;

    OrderedMap<std::string, StoreProductDef> All;
};

}  // namespace Shell
