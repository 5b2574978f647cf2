/*
 * Serves assets out of a zip archive. The constructor indexes the entries by full path for reading
 * and by lower-case file stem for loading by name. LoadAsset only turns a name into a path for
 * Assets::Load, which comes back to Read if the asset is not cached and no earlier source has that
 * path. The asynchronous loads run the same code after a turn in the LoadQueue.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include "engine/Prelude.h"
#include "engine/assets/LoadQueue.h"

namespace Engine {
namespace {

// Opening reads only the table of contents.
constexpr size_t kOpeningCost = 16 * 1024;
// A few kilobytes of a hostile archive can unpack to more memory than there is.
constexpr size_t kLargestAsset = 128 * 1024 * 1024;

zip* OpenArchive(const std::string& file) {
    int code = 0;
    if (zip* archive = zip_open(file.c_str(), ZIP_RDONLY, &code)) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied, because the text belongs to the error that is finished on the next line.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(reason);
}

}  // namespace

AssetBundle::AssetBundle(const std::string& file) : _file(file), _archive(OpenArchive(file), zip_discard) {
    const auto count = static_cast<uint64_t>(zip_get_num_entries(_archive.get(), 0));
    for (uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(_archive.get(), index, 0, &entry) != 0)
            throw std::runtime_error(zip_strerror(_archive.get()));
        _indices.emplace(entry.name, index);
        // The first entry of a name stays: with ui/Icon.png before map/icon.jpg, "icon" means the
        // former, and the latter is reached by its path only.
        _entriesByName.emplace(ToLower(std::filesystem::path(entry.name).stem().string()),
                               Entry{entry.name, entry.size});
    }
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& file) {
    try {
        const auto bundle = Make<AssetBundle>(file);
        Assets::Mount(bundle);
        return bundle;
    } catch (const std::runtime_error& failure) {
        Log::Error(fmt::format("cannot load the bundle \"{}\": {}", file, failure.what()));
        return nullptr;
    }
}

Task<Ref<AssetBundle>> AssetBundle::LoadFromFileAsync(std::string file) {
    co_await LoadQueue::Turn(kOpeningCost);
    co_return LoadFromFile(file);
}

Ref<Asset> AssetBundle::LoadAsset(const std::string& name) {
    const auto found = _entriesByName.find(ToLower(name));
    if (found == _entriesByName.end()) return nullptr;
    found->second.cost = 0;
    return Assets::Load(found->second.path);
}

Task<Ref<Asset>> AssetBundle::LoadAssetAsync(std::string name) {
    const auto found = _entriesByName.find(ToLower(name));
    // The cost is taken before the wait, so a second request made meanwhile asks for 0 bytes,
    // which the queue counts as 2 KiB.
    co_await LoadQueue::Turn(found == _entriesByName.end() ? 0 : std::exchange(found->second.cost, 0));
    co_return LoadAsset(name);
}

// Reads the entry directly, so the bundle need not be mounted and nothing is cached. Unlike in
// LoadAsset, a missing name is logged as an error.
std::optional<AssetBundleManifest> AssetBundle::LoadManifest(const std::string& name) const {
    try {
        const auto found = _entriesByName.find(ToLower(name));
        if (found == _entriesByName.end()) throw std::runtime_error("the bundle has none");
        return AssetBundleManifest(Read(found->second.path));
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("cannot load the manifest of \"{}\": {}", _file, failure.what()));
        return std::nullopt;
    }
}

void AssetBundle::Unload(bool withLoadedAssets) {
    Assets::Unmount(this, withLoadedAssets);
}

std::string AssetBundle::Read(const std::string& path) const {
    const auto damaged = [&](const char* reason) {
        return std::runtime_error(fmt::format("the bundle \"{}\" is damaged: {}", _file, reason));
    };
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index(_archive.get(), _indices.at(path), 0), zip_fclose);
    if (!entry) throw damaged(zip_strerror(_archive.get()));

    // The checksum is compared by the read that finds the end.
    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0) throw damaged(zip_file_strerror(entry.get()));
        // Counts the bytes really unpacked, not the size the archive states. The test comes before
        // the append, so a result can pass the limit by up to one chunk of 64 KiB.
        if (bytes.size() > kLargestAsset) throw damaged("an asset is too large");
        bytes.append(chunk.data(), static_cast<size_t>(count));
    }
    return bytes;
}

}  // namespace Engine
