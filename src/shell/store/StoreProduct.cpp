/*
 * Loads the product table once, at construction, and answers lookups by store product id from it.
 * A missing or blank table leaves the catalogue empty, so each lookup then gives null.
 */
#include "shell/store/StoreProduct.h"

#include "core/resources/ResourceManager.h"

namespace Shell {

StoreProduct::StoreProduct() {
    const auto table =
        ResourceManager::LoadAssetSync<TextAsset>(ResPathUtils::GetConfigPath("TStoreProduct", "0", ".json"));
    if (table && !Trim(table->text).empty()) All = FromJson<decltype(All)>(Json::parse(table->text));
}

const StoreProductDef* StoreProduct::Find(const std::string& storeProductId) const {
    return All.Find(storeProductId);
}

}  // namespace Shell
