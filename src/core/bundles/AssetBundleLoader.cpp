/*
 * Finds the bundle that an asset lies in, loads it together with the bundles it depends on, and
 * drops bundles by use count. Prepare must come first: it clears what an earlier set left, then
 * reads the list of assets and the manifest of dependencies. A load looks the path up in that list
 * and turns to the overlay only when no bundle has it. Synchronous and asynchronous loads fill the
 * same table, so one may finish while the other is still waiting.
 */
#include "core/bundles/AssetBundleLoader.h"

#include "core/Logger.h"
#include "core/bundles/AssetBundleConst.h"
#include "core/bundles/AssetBundleUtils.h"
#include "core/bundles/AssetBundleVersion.h"
#include "engine/assets/LoadQueue.h"

namespace VFramework::Core {
namespace {

namespace fs = std::filesystem;

// Gives the form of the list's keys: "Res/UI/Main.prefab" becomes "res/ui/main".
std::string LookupPathOf(const std::string& assetPath) {
    return ToLower(fs::path(assetPath).replace_extension().string());
}

// Keeps the case, unlike the lookup path: "Res/UI/Main.prefab" gives "Main".
std::string AssetNameOf(const std::string& assetPath) {
    return fs::path(assetPath).stem();
}

bool IsInOverlay(const std::string& assetPath) {
    return Assets::ReadOverlay(assetPath).has_value();
}

}  // namespace

// The result speaks only for the manifest; a list without entries does not make it false.
Task<bool> AssetBundleLoader::Prepare(bool useStreaming) {
    InitMemoryData();
    co_await LoadLatestAssetBundleInfo(useStreaming);
    co_return co_await LoadLatestAssetBundleManifest(useStreaming);
}

void AssetBundleLoader::InitMemoryData() {
    // The table is emptied before the first bundle is unloaded, so it does not offer bundles that
    // are already gone.
    for (const auto& [name, bundle] : std::exchange(_allLoadedBundles, {})) bundle->Unload(true);
    _dictBundleCnt.clear();
}

Task<> AssetBundleLoader::LoadLatestAssetBundleInfo(bool useStreaming) {
    _assetPath2BundleName.clear();
    const AssetBundleVersion& version = AssetBundleVersion::Instance();
    const std::string list =
        co_await (useStreaming ? version.GetStreamingAsestBundleInfoFileData() : version.GetAssetBundleInfoFileData());

    for (const auto& [name, info] : AssetBundleUtils::DecodeStringPair(list)) {
        for (const std::string& file : info.IncludeFiles) {
            // When two bundles list the same file, the first keeps it and the second is only
            // logged. Keys are lower case because lookups are; an entry must also lack an
            // extension for a load to find it.
            const auto [entry, isNew] = _assetPath2BundleName.emplace(ToLower(file), name);
            if (isNew) continue;
            Logger::LogYellow(fmt::format(
                "[AssetBundleLoader.LoadAssetBundleInfo(), 资源名称重复 => filename:{}, abName:{}, oldName:{}]",
                entry->first, name, entry->second));
        }
    }
}

Task<bool> AssetBundleLoader::LoadLatestAssetBundleManifest(bool useStreaming) {
    const std::string file = useStreaming ? AssetBundleConst::StreamingManifestFile()
                                          : AssetBundleVersion::Instance().GetAssetManifestFile();
    std::optional<AssetBundleManifest> manifest;
    if (const Ref<AssetBundle> bundle = co_await AssetBundle::LoadFromFileAsync(file)) {
        manifest = bundle->LoadManifest("AssetBundleManifest");
        // The bundle served only to read the manifest, so it is let go at once and never enters
        // the table.
        bundle->Unload(false);
    }
    // A missing bundle and an unreadable manifest end alike: the downloaded set is dropped,
    // whichever set was asked for, and _abManifest keeps its former value. The caller can then
    // prepare again from the shipped set.
    if (!manifest) {
        CleanPersistentFile();
        co_return false;
    }
    _abManifest = std::move(*manifest);
    co_return true;
}

void AssetBundleLoader::CleanPersistentFile() {
    // What cannot be deleted must not keep the game from falling back to the shipped bundles.
    Guarded([] { fs::remove_all(AssetBundleConst::PersistentDataPath()); });
    // Stands outside the guard, so the set is forgotten even when some of its files could not be
    // deleted.
    AssetBundleVersion::Instance().ForgetPersistentSet();
}

std::optional<std::string> AssetBundleLoader::BundleOf(const std::string& lookupPath) const {
    const auto found = _assetPath2BundleName.find(lookupPath);
    return found == _assetPath2BundleName.end() ? std::nullopt : std::optional(found->second);
}

bool AssetBundleLoader::AssetExists(const std::string& assetPath) const {
    return BundleOf(LookupPathOf(assetPath)) || IsInOverlay(assetPath);
}

Ref<Asset> AssetBundleLoader::LoadAssetSync(const std::string& assetPath) {
    if (const auto bundleName = BundleOf(LookupPathOf(assetPath))) {
        const Ref<AssetBundle> bundle = LoadAssetBundleSync(*bundleName);
        // Null here means that the bundle is listed but did not load; the overlay is not tried in
        // that case.
        return bundle ? bundle->LoadAsset(AssetNameOf(assetPath)) : nullptr;
    }
    if (IsInOverlay(assetPath)) return Assets::Load(assetPath);
    Logger::LogError("AssetBundleLoader.LoadAssetSync() => 加载资源失败，资源路径找不到对应的AssetBundle, assetPath:" +
                     assetPath);
    return nullptr;
}

// Takes the path by value, because a reference could dangle once the task is suspended.
Task<Ref<Asset>> AssetBundleLoader::LoadAssetAsync(std::string assetPath) {
    if (const auto bundleName = BundleOf(LookupPathOf(assetPath))) {
        const Ref<AssetBundle> bundle = co_await LoadAssetBundleAsync(*bundleName);
        if (!bundle) co_return nullptr;
        co_return co_await bundle->LoadAssetAsync(AssetNameOf(assetPath));
    }
    if (IsInOverlay(assetPath)) {
        // Assets::Load does its work in one go, so the task first waits for its turn in the load
        // queue.
        co_await LoadQueue::Turn(0);
        co_return Assets::Load(assetPath);
    }
    Logger::LogError("AssetBundleLoader.LoadAssetAsync() => 找不到资源路径为:" + assetPath + "对应的ab名字");
    co_return nullptr;
}

Ref<AssetBundle> AssetBundleLoader::LoadAssetBundleSync(const std::string& bundleName) {
    if (!IsBundleLoaded(bundleName)) {
        Record(bundleName, AssetBundle::LoadFromFile(AssetBundleVersion::Instance().GetAssetBundlePath(bundleName)));
    }
    IncBundleDependCnt(bundleName);
    // Following direct dependencies recursively reaches the indirect ones: with A needing B and B
    // needing C, loading A loads all three. A bundle reached by two routes is counted twice, and
    // UnloadAssetBundle walks the same routes back. The manifest must hold no cycle, or this would
    // not end.
    for (const std::string& dependency : _abManifest.DirectDependencies(bundleName)) LoadAssetBundleSync(dependency);
    return _allLoadedBundles.GetOr(bundleName);
}

Task<Ref<AssetBundle>> AssetBundleLoader::LoadAssetBundleAsync(std::string bundleName) {
    if (!IsBundleLoaded(bundleName)) {
        const std::string file = AssetBundleVersion::Instance().GetAssetBundlePath(bundleName);
        // A second request for a file that is still loading joins that load rather than opening
        // the file again.
        if (_tmpLoadTask.IsRunning(file)) {
            co_await _tmpLoadTask.Wait(file);
        } else {
            co_await _tmpLoadTask.Run(file, LoadAndRecord(bundleName, file));
        }
    }
    // Read from the table and not from the task, because a synchronous load may have put its own
    // bundle there meanwhile. It is null when the load failed.
    const Ref<AssetBundle> bundle = _allLoadedBundles.GetOr(bundleName);
    IncBundleDependCnt(bundleName);
    for (const std::string& dependency : _abManifest.AllDependencies(bundleName)) {
        if (!IsBundleLoaded(dependency)) co_await LoadAssetBundleAsync(dependency);
    }
    co_return bundle;
}

Task<> AssetBundleLoader::LoadAndRecord(std::string bundleName, std::string file) {
    Record(bundleName, co_await AssetBundle::LoadFromFileAsync(file));
}

// A failed load leaves no entry, so the next request tries the file again. If there is an entry
// already, that one stays and the newcomer is unloaded, since others may hold the first.
void AssetBundleLoader::Record(const std::string& bundleName, const Ref<AssetBundle>& bundle) {
    // A synchronous load may have overtaken an asynchronous one.
    if (bundle && !_allLoadedBundles.emplace(bundleName, bundle)) bundle->Unload(false);
}

void AssetBundleLoader::UnloadRes(const std::string& assetPath, bool isForce) {
    if (const auto bundleName = BundleOf(assetPath)) UnloadAssetBundle(*bundleName, isForce);
}

// Takes the dependencies first and the bundle last. Force is passed down as well, so it also drops
// dependencies that other bundles still count on.
void AssetBundleLoader::UnloadAssetBundle(const std::string& bundleName, bool needForceUnload) {
    for (const std::string& dependency : _abManifest.DirectDependencies(bundleName)) {
        UnloadAssetBundle(dependency, needForceUnload);
    }
    DecBundleDependCnt(bundleName, needForceUnload);
}

void AssetBundleLoader::DecBundleDependCnt(const std::string& bundleName, bool needForceUnload) {
    const auto count = _dictBundleCnt.find(bundleName);
    // A count of 2 falls to 1 and the bundle stays; a count of 1 falls to 0 and it goes; with
    // force it goes at whatever count. A bundle without a count is left alone, so an extra unload
    // does nothing.
    if (count == _dictBundleCnt.end() || (--count->second > 0 && !needForceUnload)) return;
    _dictBundleCnt.erase(count);
    try {
        // A bundle whose load failed was counted all the same, and so comes here without an entry.
        // That is logged and not thrown on, so the rest of the walk goes ahead.
        _allLoadedBundles.at(bundleName)->Unload(true);
    } catch (const std::exception& error) {
        Logger::LogMagenta(fmt::format("AssetBundleLoader.DecBundleDependCnt:释放ab出错，error:{}", error.what()));
    }
    _allLoadedBundles.erase(bundleName);
}

}  // namespace VFramework::Core
