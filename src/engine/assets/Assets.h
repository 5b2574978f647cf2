// Assets by path. A path is looked for in the overlay folder, then in the resource folder that ships outside the
// bundles, then in the mounted sources (the open bundles). Each asset is decoded once, by the loader of its extension.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Object.h"

/// Registers `Ref<Asset> function(const std::string& path, std::string bytes)` for an extension such as ".png".
/// The function throws when the bytes are no good.
#define ASSET_LOADER(extension, function) ENGINE_ASSET_LOADER(extension, function, __LINE__)
#define ENGINE_ASSET_LOADER(extension, function, line) ENGINE_ASSET_LOADER_AT(extension, function, line)
#define ENGINE_ASSET_LOADER_AT(extension, function, line) \
    static const bool kLoaderAtLine##line = ::Engine::Assets::RegisterLoader(extension, function)

namespace Engine {

class Asset : public Object {
public:
    /// Empty for an asset made at run time.
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

    /// A named piece of this asset, which the path "file:piece" means: a sprite of an atlas.
    virtual Ref<Asset> Piece(const std::string&) { return nullptr; }
    /// This asset as another type, for a load that asks for one: a picture as a sprite.
    virtual Ref<Asset> ConvertTo(const std::type_info&) { return nullptr; }

private:
    std::string _path;
};

/// The bytes of a file whose extension has no loader.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes) : text(std::move(bytes)) {}

    const std::string text;
};

/// Somewhere assets are read from.
class AssetSource : public Object {
public:
    virtual bool Contains(const std::string& path) const = 0;
    /// Throws when the file cannot be read whole.
    virtual std::string Read(const std::string& path) const = 0;
};

namespace Assets {

using Loader = Ref<Asset> (*)(const std::string& path, std::string bytes);
bool RegisterLoader(const char* extension, Loader loader);

void Mount(Ref<AssetSource> source);
/// With `forgetLoaded`, what came from the source is decoded anew when it is next asked for.
void Unmount(const Ref<AssetSource>& source, bool forgetLoaded);

/// Not empty, not absolute, and without a backslash or a ".." step.
bool IsSafePath(std::string_view path);
bool Exists(const std::string& path);
/// The bytes in the overlay folder under this path, if any.
std::optional<std::string> ReadOverlay(const std::string& path);

Ref<Asset> Load(const std::string& path, const std::type_info& type, bool (*fits)(const Asset&));

/// The asset, or an empty Ref after one logged error that names the file.
template <class T = Asset>
Ref<T> Load(const std::string& path) {
    return Load(path, typeid(T), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; })
        .template As<T>();
}

}  // namespace Assets
}  // namespace Engine
