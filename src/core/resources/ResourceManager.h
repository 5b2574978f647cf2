/// The one door to the bundles' assets, and the pools of template instances. Paths are relative to the asset root and
/// carry their extension. What cannot be had is an empty Ref, with an error logged.
///
///     auto table = ResourceManager::LoadAssetSync<TextAsset>(path);
///     auto dart = co_await ResourceManager::ConstructObjAsync("Effect/eff_dart.prefab");
#pragma once

#include "core/resources/IResourceLoader.h"
#include "core/resources/ResPathUtils.h"
#include "engine/scene/Template.h"

namespace VFramework::Core {

class ResourceManager {
public:
    /// An empty loader is ignored.
    static void SetLoader(Ref<IResourceLoader> loader);

    /// Empty for an asset of another type.
    template <class T>
    static Ref<T> LoadAssetSync(const std::string& path) {
        return Cast<T>(Loader().LoadAssetSync(path));
    }

    /// Fails for an asset of another type.
    template <class T>
    static Task<Ref<T>> LoadAssetAsync(std::string path) {
        const Ref<Asset> asset = co_await Loader().LoadAssetAsync(path);
        const Ref<T> typed = Cast<T>(asset);
        if (asset && !typed) ThrowWrongType(path, typeid(T));
        co_return typed;
    }

    static bool AssetExists(const std::string& path) { return Loader().AssetExists(path); }
    static void UnloadRes(const std::string& path, bool unload = false) { Loader().UnloadRes(path, unload); }

    /// An instance at the scene's root, for the caller to parent, place and activate: the first one of a path comes
    /// inactive and where its template puts it, later ones active at the origin.
    static Task<Ref<Node>> ConstructObjAsync(std::string path);
    /// Takes an instance back for reuse. One that is not currently handed out is destroyed.
    static void CollectObj(Ref<Node> go, bool isDestroyImmediate = false);

private:
    static IResourceLoader& Loader();
    [[noreturn]] static void ThrowWrongType(const std::string& path, const std::type_info& type);

    template <class T>
    static Ref<T> Cast(const Ref<Asset>& asset) {
        const Ref<T> typed = asset.As<T>();
        return typed || !asset ? typed : asset->ConvertTo(typeid(T)).template As<T>();
    }
};

}  // namespace VFramework::Core
