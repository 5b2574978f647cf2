/*
 * Builds the root folder of each set from the App's options, with a slash at the end because
 * callers append file names directly.
 */
#include "core/bundles/AssetBundleConst.h"

#include "engine/App.h"

namespace VFramework::Core::AssetBundleConst {

std::string StreamingAssetsPath() {
    return Engine::App::Options().assetsFolder.string() + "/" + Platform + "/";
}

std::string PersistentDataPath() {
    return Engine::App::Options().dataFolder.string() + "/" + Platform + "/";
}

}  // namespace VFramework::Core::AssetBundleConst
