/// A zip file whose entries are named by their asset paths. While it is loaded its assets are found by `Assets::Load`,
/// which is how one asset reaches another. A bundle or an asset that cannot be read gives an empty Ref after one logged
/// error that names the file.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Assets.h"
#include "engine/async/Task.h"

struct zip;

namespace Engine {

class AssetBundle : public AssetSource {
public:
    static Ref<AssetBundle> LoadFromFile(const std::string& file);
    static Task<Ref<AssetBundle>> LoadFromFileAsync(std::string file);
    /// Reads the table of contents without mounting the bundle; throws when it is damaged.
    explicit AssetBundle(const std::string& file);

    /// By file name without folders and extension, in any case. Empty, with no error, for a name the bundle lacks.
    Ref<Asset> LoadAsset(const std::string& name);
    Task<Ref<Asset>> LoadAssetAsync(std::string name);
    std::optional<AssetBundleManifest> LoadManifest(const std::string& name) const;
    void Unload(bool withLoadedAssets);

    bool Contains(const std::string& path) const override { return _indices.contains(path); }
    std::string Read(const std::string& path) const override;

private:
    struct Entry {
        std::string path;
        /// What a load has to decode: the entry's size, and nothing once that is done.
        size_t cost = 0;
    };

    std::string _file;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::unordered_map<std::string, uint64_t> _indices;
    std::unordered_map<std::string, Entry> _entriesByName;
};

}  // namespace Engine
