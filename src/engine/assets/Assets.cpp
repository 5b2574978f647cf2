/*
 * Turns a path into a decoded asset and remembers it. Load splits off the piece name and lets
 * LoadFile fetch the file's asset from the cache, or else from the first source that contains it,
 * through the loader of its extension. Failures inside travel as exceptions up to Load, which logs
 * them. Mounting and unmounting change the list of sources that later cache misses search.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/App.h"
#include "engine/base/Log.h"
#include "engine/base/Single.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

class Folder : public AssetSource {
public:
    explicit Folder(fs::path root) : _root(std::move(root)) {}

    // An empty root contains nothing; without that test the path would be looked up from the
    // working directory. The error code turns a failed lookup into false instead of an exception.
    bool Contains(const std::string& path) const override {
        std::error_code ignored;
        return !_root.empty() && fs::is_regular_file(_root / path, ignored);
    }
    std::string Read(const std::string& path) const override {
        std::ifstream file(_root / path, std::ios::binary);
        if (!file) throw std::runtime_error("the file cannot be opened");
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    }

private:
    fs::path _root;
};

struct Loaded {
    Ref<Asset> asset;
    Ref<AssetSource> source;
};

struct Library {
    // Must stay above the sources, whose initializer copies it.
    Ref<AssetSource> overlay = Make<Folder>(App::Options().overlayFolder);
    std::vector<Ref<AssetSource>> sources{overlay, Make<Folder>(App::Options().assetsFolder / "Resources")};
    std::unordered_map<std::string, Loaded> loaded;
};

std::map<std::string, Loader>& Loaders() {
    // A static inside the function exists as soon as the first ASSET_LOADER registers, whatever
    // order the files' statics are initialized in.
    static std::map<std::string, Loader> loaders;
    return loaders;
}

Ref<AssetSource> SourceOf(const std::string& path) {
    for (const auto& source : Single<Library>().sources) {
        if (source->Contains(path)) return source;
    }
    return nullptr;
}

Ref<Asset> LoadFile(const std::string& path) {
    auto& loaded = Single<Library>().loaded;
    // The cache ignores case, so once UI/Icon.png is loaded, ui/icon.png gives the same asset. The
    // sources are asked for the path as it was written.
    const std::string key = ToLower(path);
    if (const auto found = loaded.find(key); found != loaded.end() && found->second.asset) return found->second.asset;

    if (!IsSafePath(path)) throw std::runtime_error("the path leaves the asset root");
    const Ref<AssetSource> source = SourceOf(path);
    if (!source) throw std::runtime_error("there is no such file");
    const auto loader = Loaders().find(fs::path(key).extension());
    const Ref<Asset> asset = loader != Loaders().end() ? loader->second(path, source->Read(path))
                                                       : Ref<Asset>(Make<TextAsset>(source->Read(path)));
    asset->SetPath(path);
    // Reached only when decoding succeeded, so a failed load is tried again next time. The source
    // is kept for Unmount to match.
    loaded[key] = {asset, source};
    return asset;
}

}  // namespace

// The first loader of an extension stays; a second one is ignored and gives false.
bool RegisterLoader(const char* extension, Loader loader) {
    return Loaders().emplace(ToLower(extension), loader).second;
}

void Mount(Ref<AssetSource> source) {
    Single<Library>().sources.push_back(std::move(source));
}

void Unmount(const Ref<AssetSource>& source, bool forgetLoaded) {
    Library& library = Single<Library>();
    if (forgetLoaded) std::erase_if(library.loaded, [&](const auto& entry) { return entry.second.source == source; });
    // Compares with a copy, because the caller's reference may be an element of this very list,
    // which erasing shifts.
    std::erase(library.sources, Ref<AssetSource>(source));
}

bool IsSafePath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\\') != path.npos) return false;
    // The added slashes let one search find a ".." step at either end too: "a/.." becomes "/a/../"
    // and is refused, while "a..b/c" passes.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

bool Exists(const std::string& path) {
    return IsSafePath(path) && SourceOf(path);
}

std::optional<std::string> ReadOverlay(const std::string& path) {
    const Ref<AssetSource>& overlay = Single<Library>().overlay;
    return IsSafePath(path) && overlay->Contains(path) ? std::optional(overlay->Read(path)) : std::nullopt;
}

Ref<Asset> Load(const std::string& path, const std::type_info& type, bool (*fits)(const Asset&)) {
    try {
        const size_t colon = path.find(':');
        Ref<Asset> asset = LoadFile(path.substr(0, colon));
        if (colon != std::string::npos) asset = asset->Piece(path.substr(colon + 1));
        if (!asset) throw std::runtime_error("the file holds nothing of that name");
        // The cache keeps the file's own asset, so a conversion is asked for again on each such
        // load.
        if (!fits(*asset)) asset = asset->ConvertTo(type);
        if (!asset) throw std::runtime_error("it is not a " + SimpleName(type));
        return asset;
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("cannot load \"{}\": {}", path, failure.what()));
        return nullptr;
    }
}

}  // namespace Engine::Assets
