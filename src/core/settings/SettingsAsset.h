/// Settings assets: JSON records in the app's resource folder, which can be read before any bundle is loaded.
#pragma once

#include "core/Prelude.h"

namespace VFramework::Core {

/// Nothing when the app holds no asset of that name.
std::optional<Json> FindSettingsAsset(const std::string& name);

/// Throws when the asset is missing or is not a T.
template <Record T>
T LoadSettings(const std::string& name) {
    const auto asset = FindSettingsAsset(name);
    if (!asset) throw std::runtime_error("The settings asset " + name + " is missing");
    return FromJson<T>(*asset);
}

}  // namespace VFramework::Core
