/// The resource manager's usual back end: the asset bundles.
#pragma once

#include "core/bundles/AssetBundleLoader.h"
#include "core/resources/IResourceLoader.h"

namespace VFramework::Core {

// Forwards the loader interface to the `AssetBundleLoader` singleton. It keeps no state of its own
// and looks the singleton up on each call, so creating or replacing one of these objects leaves
// the state of the bundles alone.
class BundleResLoader : public IResourceLoader {
public:
    Ref<Asset> LoadAssetSync(const std::string& path) override { return Bundles().LoadAssetSync(path); }
    Task<Ref<Asset>> LoadAssetAsync(std::string path) override { return Bundles().LoadAssetAsync(std::move(path)); }
    void UnloadRes(const std::string& path, bool isForce) override { Bundles().UnloadRes(path, isForce); }
    bool AssetExists(const std::string& path) override { return Bundles().AssetExists(path); }

private:
    static AssetBundleLoader& Bundles() { return AssetBundleLoader::Instance(); }
};

}  // namespace VFramework::Core
