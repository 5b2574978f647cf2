/*
 * Reads the version and bundle list of the shipped and the downloaded set into memory, then
 * answers from there which copy of a file to use. LoadVersion has to finish before the other
 * methods give meaningful answers. The choice rests on the two set versions, the entries' own
 * versions and digests, and the update target, which exceeds the downloaded version while an
 * update is unfinished. An update brackets its writes with BeginUpdate and EndUpdate, and in
 * between changes entries in memory and saves the list.
 */
#include "core/bundles/AssetBundleVersion.h"

#include "core/Logger.h"
#include "core/bundles/AssetBundleConst.h"
#include "core/bundles/AssetBundleUtils.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"

namespace VFramework::Core {

using namespace AssetBundleConst;
using namespace AssetBundleUtils;

Task<> AssetBundleVersion::LoadVersion() {
    _streamingStructDic.clear();
    _persistentStructDic.clear();
    try {
        _streamingVersion = DecodeVersion(co_await ReadFileText(StreamingVersionFile()));
        _streamingStructDic = DecodeStringPair(co_await ReadFileBytes(StreamingAbAssetFile()));
    } catch (const BundleFormatError& error) {
        // Only a decoding error gets the folder added to its message; a failed fetch throws a
        // plain runtime_error and passes through unchanged.
        throw BundleFormatError(
            fmt::format("Cannot read the bundle set in {}: {}", StreamingAssetsPath(), error.what()));
    }
    co_await LoadPersistentSet();

    Logger::LogMagenta(
        fmt::format("AssetBundleVersion.Init() => StreamingAssets目录下资源版版本是:{}", _streamingVersion));
    Logger::LogMagenta(
        fmt::format("AssetBundleVersion.Init() => PersistentAssets目录下资源版版本是:{}", _persistentVersion));
}

Task<> AssetBundleVersion::LoadPersistentSet() {
    try {
        // Missing local files read as empty text, so without a download this gives version 0, an
        // empty list and target 0, and the shipped set stays in force.
        _persistentVersion = DecodeVersion(co_await ReadFileText(PersistentVersionFile()));
        _persistentStructDic = DecodeStringPair(co_await ReadFileBytes(PersistentAbAssetFile()));
        _updateTarget = DecodeVersion(co_await ReadFileText(PersistentUpdateFile()));
    } catch (const BundleFormatError& error) {
        Logger::LogError(fmt::format("AssetBundleVersion.LoadVersion() => 本地资源信息损坏，已忽略, path:{}, error:{}",
                                     PersistentDataPath(), error.what()));
        // The error may come after the version or the list has already been assigned, so all three
        // values are reset together.
        ForgetPersistentSet();
    }
}

void AssetBundleVersion::ForgetPersistentSet() {
    _persistentVersion = 0;
    _updateTarget = 0;
    _persistentStructDic.clear();
}

Task<std::string> AssetBundleVersion::ReadFileBytes(std::string file) {
    if (file.find("://") == std::string::npos) co_return Files::Read(file).value_or("");

    const auto request = Make<WebRequest>(file);
    co_await request->Send();
    if (!request->Error().empty()) throw std::runtime_error("Cannot read " + file + ": " + request->Error());
    co_return request->Body();
}

Task<std::string> AssetBundleVersion::ReadFileText(std::string file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string text = co_await ReadFileBytes(std::move(file));
    // The mark is three bytes that are not digits, so left in place it would make DecodeNumber
    // reject the version.
    co_return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

bool AssetBundleVersion::IsPersistentInForce() const {
    // With shipped version 5, downloaded version 7 and update target 8, 8 <= 7 fails and the
    // shipped set is used. Without a target, 5 < 7 puts the downloaded set in force, provided it
    // lists AssetsDirectory. Equal versions favour the shipped set.
    return IsPersistentWhole() && _streamingVersion < _persistentVersion &&
           _persistentStructDic.contains(AssetsDirectory);
}

Task<std::string> AssetBundleVersion::GetAssetBundleInfoFileData() const {
    return ReadFileBytes(IsPersistentInForce() ? PersistentAbAssetFile() : StreamingAbAssetFile());
}

Task<std::string> AssetBundleVersion::GetStreamingAsestBundleInfoFileData() const {
    return ReadFileBytes(StreamingAbAssetFile());
}

std::string AssetBundleVersion::GetAssetManifestFile() const {
    return IsPersistentInForce() ? PersistentManifestFile() : StreamingManifestFile();
}

std::string AssetBundleVersion::GetAssetBundlePath(const std::string& name) {
    // An existing entry is left alone. An unknown name gets a blank one with no digest and version
    // 0, so at() cannot throw and a downloaded bundle with a digest and a version above 0 wins.
    _streamingStructDic.emplace(name, {.AbName = name});
    const GameAbInfo& shipped = _streamingStructDic.at(name);
    const GameAbInfo* downloaded = IsPersistentWhole() ? _persistentStructDic.Find(name) : nullptr;
    // A higher version alone is not enough: with shipped version 3 and downloaded version 5, equal
    // digests still select the shipped copy.
    const bool isDownloadedNewer =
        downloaded && downloaded->AbMd5 != shipped.AbMd5 && shipped.FileVer < downloaded->FileVer;
    return (isDownloadedNewer ? PersistentABPath() : StreamingABPath()) + "/" + name;
}

const GameAbInfo* AssetBundleVersion::GetLastestBundle(const std::string& name) const {
    const GameAbInfo* shipped = _streamingStructDic.Find(name);
    // Unlike GetAssetBundlePath, this does not ask IsPersistentWhole, so downloaded entries are
    // reported even while an update is unfinished.
    const GameAbInfo* downloaded = _persistentStructDic.Find(name);
    if (!shipped || !downloaded) return shipped ? shipped : downloaded;
    return shipped->FileVer > downloaded->FileVer ? shipped : downloaded;
}

std::string AssetBundleVersion::GetBundleLastestMD5(const std::string& name) const {
    const GameAbInfo* latest = GetLastestBundle(name);
    return latest ? latest->AbMd5 : "";
}

int64_t AssetBundleVersion::GetBundleLastestVersion(const std::string& name) const {
    const GameAbInfo* latest = GetLastestBundle(name);
    return latest ? latest->FileVer : 0;
}

void AssetBundleVersion::UpdatePersistentAbInfo(const GameAbInfo& remoteAbInfo) {
    // Changes memory only; WritePersistentVertionFile puts the list on disk.
    if (GameAbInfo* entry = _persistentStructDic.Find(remoteAbInfo.AbName)) *entry = remoteAbInfo;
}

void AssetBundleVersion::WritePersistentVertionFile() const {
    Files::Write(PersistentAbAssetFile(), EncodeStringPair(_persistentStructDic));
}

void AssetBundleVersion::BeginUpdate(int64_t targetVersion) {
    if (_updateTarget == targetVersion) return;
    // The target goes to disk so that, after a restart in mid-update, LoadPersistentSet reads it
    // and IsPersistentWhole still rejects the half-replaced set.
    Files::Write(PersistentUpdateFile(), std::to_string(targetVersion));
    _updateTarget = targetVersion;
}

void AssetBundleVersion::EndUpdate() {
    // A file left behind does no harm: the set has reached the version in it.
    std::error_code ignored;
    std::filesystem::remove(PersistentUpdateFile(), ignored);
    // The downloaded version in memory is still the one last loaded; a new one counts only after
    // ReloadVersion.
    _updateTarget = 0;
}

}  // namespace VFramework::Core
