/// Turns asset paths into assets. It finds a path's bundle whatever the path's case and extension, loads that bundle
/// once together with those it depends on, and counts each bundle's holders. A file of the overlay folder is found even
/// when no bundle lists it.
#pragma once

#include "core/bundles/SharedLoads.h"
#include "core/util/Singleton.h"
#include "engine/assets/AssetBundle.h"

namespace VFramework::Core {

class AssetBundleLoader : public Singleton<AssetBundleLoader> {
public:
    /// Start afresh on the bundle set in force, or on the shipped one. When the manifest does not load they delete
    /// everything downloaded and give false.
    Task<bool> LoadLatestBundle() { return Prepare(false); }
    Task<bool> LoadStreamingAssetBundle() { return Prepare(true); }

    /// Empty, with an error logged, when the asset cannot be had.
    Ref<Asset> LoadAssetSync(const std::string& assetPath);
    Task<Ref<Asset>> LoadAssetAsync(std::string assetPath);
    bool AssetExists(const std::string& assetPath) const;

    /// Takes one holder, or all, from the path's bundle and from its dependencies. The path must be in lower case and
    /// without extension; any other releases nothing, which is what keeps the pooled templates loaded.
    void UnloadRes(const std::string& assetPath, bool isForce = false);
    bool IsBundleLoaded(const std::string& bundleName) const { return _allLoadedBundles.contains(bundleName); }

private:
    Task<bool> Prepare(bool useStreaming);
    void InitMemoryData();
    Task<> LoadLatestAssetBundleInfo(bool useStreaming);
    Task<bool> LoadLatestAssetBundleManifest(bool useStreaming);
    static void CleanPersistentFile();

    std::optional<std::string> BundleOf(const std::string& lookupPath) const;
    Ref<AssetBundle> LoadAssetBundleSync(const std::string& bundleName);
    Task<Ref<AssetBundle>> LoadAssetBundleAsync(std::string bundleName);
    Task<> LoadAndRecord(std::string bundleName, std::string file);
    void Record(const std::string& bundleName, const Ref<AssetBundle>& bundle);

    void UnloadAssetBundle(const std::string& bundleName, bool needForceUnload);
    void IncBundleDependCnt(const std::string& bundleName) { ++_dictBundleCnt[bundleName]; }
    void DecBundleDependCnt(const std::string& bundleName, bool needForceUnload);

    std::unordered_map<std::string, std::string> _assetPath2BundleName;
    AssetBundleManifest _abManifest;
    OrderedMap<std::string, Ref<AssetBundle>> _allLoadedBundles;
    std::unordered_map<std::string, int> _dictBundleCnt;
    SharedLoads _tmpLoadTask;
};

}  // namespace VFramework::Core
