/// Where the two sets of bundles lie: the one shipped with the game ("streaming") and the downloaded one
/// ("persistent"). Both have the same layout.
#pragma once

#include <string>

namespace VFramework::Core::AssetBundleConst {

inline const std::string Platform = "Android";
/// The folder of the bundles, and also the name of the manifest bundle.
inline const std::string AssetsDirectory = "GameRes";
inline const std::string VersionFile = "Ver.dis";
inline const std::string AbAssetsInfoFile = "ABAssetsInfo.dis";

std::string StreamingAssetsPath();
inline std::string StreamingABPath() {
    return StreamingAssetsPath() + AssetsDirectory;
}
inline std::string StreamingManifestFile() {
    return StreamingABPath() + "/" + AssetsDirectory;
}
inline std::string StreamingVersionFile() {
    return StreamingAssetsPath() + VersionFile;
}
inline std::string StreamingAbAssetFile() {
    return StreamingAssetsPath() + AbAssetsInfoFile;
}

std::string PersistentDataPath();
inline std::string PersistentABPath() {
    return PersistentDataPath() + AssetsDirectory;
}
inline std::string PersistentManifestFile() {
    return PersistentABPath() + "/" + AssetsDirectory;
}
inline std::string PersistentVersionFile() {
    return PersistentDataPath() + VersionFile;
}
inline std::string PersistentAbAssetFile() {
    return PersistentDataPath() + AbAssetsInfoFile;
}
/// Holds the version that an update is bringing the persistent set to, from its first write until it is whole.
inline std::string PersistentUpdateFile() {
    return PersistentDataPath() + "Updating.dis";
}

}  // namespace VFramework::Core::AssetBundleConst
