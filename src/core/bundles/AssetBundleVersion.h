/// Knows the shipped and the downloaded set of bundles, and chooses between them: per bundle by file version, and for
/// the bundle list and the manifest by the sets' versions. A downloaded set that an unfinished update has begun to
/// replace is passed over until the update completes, so the game never runs on half of each.
#pragma once

#include "core/Prelude.h"
#include "core/bundles/GameAbInfo.h"
#include "core/util/Singleton.h"

namespace VFramework::Core {

class AssetBundleVersion : public Singleton<AssetBundleVersion> {
public:
    /// Fails for an unreadable shipped file; an unreadable downloaded set is logged and counts as missing.
    Task<> LoadVersion();
    Task<> ReloadVersion() { return LoadVersion(); }

    /// The resource version: the higher of the two sets'.
    int64_t LastestAssetVersion() const { return std::max(_streamingVersion, _persistentVersion); }

    /// The bundle list and the manifest in force.
    Task<std::string> GetAssetBundleInfoFileData() const;
    std::string GetAssetManifestFile() const;
    Task<std::string> GetStreamingAsestBundleInfoFileData() const;
    std::string GetAssetBundlePath(const std::string& name);

    /// The entry with the higher file version, the downloaded one on a tie; null when neither set has the name.
    const GameAbInfo* GetLastestBundle(const std::string& name) const;
    std::string GetBundleLastestMD5(const std::string& name) const;
    int64_t GetBundleLastestVersion(const std::string& name) const;

    /// Replaces the downloaded set's entry of that name, if it has one.
    void UpdatePersistentAbInfo(const GameAbInfo& remoteAbInfo);
    void WritePersistentVertionFile() const;
    /// For when its files are gone: no bundle is looked for among them any more.
    void ForgetPersistentSet();

    /// Call before an update writes its first file, and after it has written its last.
    void BeginUpdate(int64_t targetVersion);
    void EndUpdate();

private:
    Task<> LoadPersistentSet();
    bool IsPersistentWhole() const { return _updateTarget <= _persistentVersion; }
    bool IsPersistentInForce() const;
    /// A path with "://" is fetched. A missing file is empty.
    static Task<std::string> ReadFileBytes(std::string file);
    /// The same without a byte-order mark.
    static Task<std::string> ReadFileText(std::string file);

    int64_t _streamingVersion = 0;
    int64_t _persistentVersion = 0;
    int64_t _updateTarget = 0;
    BundleList _streamingStructDic;
    BundleList _persistentStructDic;
};

}  // namespace VFramework::Core
