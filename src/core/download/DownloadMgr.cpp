/*
 * Runs the update as a chain of tasks that report each stage to the listener. `Update` compares
 * the server's version number with the local one, `Start` fetches the bundle list, and
 * `DownloadFiles` puts the outdated bundles into a `BatchDownloader` and records each one as it
 * arrives. A failed file abandons the batch, and a new one is built from the same list until the
 * attempts run out. `_remoteUrl` and `_remoteVersion` are set on the way and read by the later
 * stages, so the order in `Update` matters.
 */
#include "core/download/DownloadMgr.h"

#include "core/Logger.h"
#include "core/bundles/AssetBundleConst.h"
#include "core/bundles/AssetBundleUtils.h"
#include "core/bundles/AssetBundleVersion.h"
#include "core/download/BatchDownloader.h"
#include "core/settings/FrameworkSetting.h"
#include "core/util/StringExtensions.h"
#include "engine/platform/Device.h"

namespace VFramework::Core {
namespace {

using namespace AssetBundleConst;

// In seconds, for the small version and list files that are read into memory.
constexpr int kDescriptionTimeOut = 5;
// A nominal size for the two files that the bundle list gives no size for. It affects only the
// progress figures.
constexpr int64_t kDescriptionSize = 100;
constexpr int kBundlesPerListWrite = 10;

AssetBundleVersion& Local() {
    return AssetBundleVersion::Instance();
}

// A higher version alone is not enough: if the local version is 3 and the server's 5 but both
// digests agree, the content is the same and the download is skipped. A bundle without a local
// digest counts as different.
bool IsNewerAndDifferent(const GameAbInfo& remote) {
    if (Local().GetBundleLastestVersion(remote.AbName) >= remote.FileVer) return false;
    const std::string localMd5 = Local().GetBundleLastestMD5(remote.AbName);
    return localMd5.empty() || localMd5 != remote.AbMd5;
}

}  // namespace

Task<> DownloadMgr::Update(Ref<IDownloadListener> listener) {
    Init(std::move(listener));
    if (!CheckNetwork()) co_return;
    if (co_await IsNewVersion()) co_await Start();
}

void DownloadMgr::Init(Ref<IDownloadListener> listener) {
    _listener = std::move(listener);
    // Bundles fetched by an earlier update must not pass for known ones in this run, or they would
    // no longer renew the attempts in `DownloadFiles`.
    _downloaded.clear();
    Send(DownloadStatus::Initialize);
    // The address ends with "/", since file and folder names are appended to it directly.
    _remoteUrl =
        fmt::format("{}/{}/{}/", FrameworkSetting::Setting().GameAssetRemoteUrl, Platform, Device::AppVersion());
}

bool DownloadMgr::CheckNetwork() {
    Send(DownloadStatus::Network);
    // With remote assets switched off the connection does not matter, so the check passes.
    return !FrameworkSetting::Setting().UseRemoteAssetBundle || Device::IsOnline();
}

Task<bool> DownloadMgr::IsNewVersion() {
    Send(DownloadStatus::Version);
    // A failed request gives an empty text, which like any text that is no number becomes 0. An
    // unreachable server therefore looks like one with nothing new, and the update stops quietly.
    _remoteVersion = ParseNumber<int64_t>(co_await RequestFileServerData(VersionFile)).value_or(0);
    if (_remoteVersion == 0) co_return false;

    const int64_t localVersion = Local().LastestAssetVersion();
    if (localVersion < _remoteVersion) co_return true;
    Logger::Log(
        fmt::format("DownloadMgr.CheckRemote() => 当前已是最新的资源,不需要更新! - localVersion:{0}, remoteVersion:{1}",
                    localVersion, _remoteVersion));
    co_return false;
}

Task<> DownloadMgr::Start() {
    Send(DownloadStatus::Ready);
    const BundleList remoteList = co_await RequestRemoteList();
    if (remoteList.empty()) {
        Send(DownloadStatus::Error);
    } else {
        co_await DownloadFiles(remoteList);
        co_await Local().ReloadVersion();
    }
    // `Finish` marks the end of the attempt, not its success: it also follows an `Error` from the
    // list or from the files.
    Send(DownloadStatus::Finish);
}

// Returns the first body that comes without an error. With the default three tries of 5 seconds
// each, a silent server holds the caller for about 15 seconds.
Task<std::string> DownloadMgr::RequestFileServerData(std::string file, int recount) {
    for (; recount > 0; --recount) {
        const auto request = Make<WebRequest>(StringExtensions::UrlFormat(_remoteUrl + file));
        request->TimeoutSeconds = kDescriptionTimeOut;
        request->RedirectLimit = 0;
        Logger::Log("DownloadMgr.GetRemoteDataAsync() => url:" + _remoteUrl);
        co_await request->Send();
        if (request->Error().empty()) co_return request->Body();
        Logger::LogError("DownloadMgr.GetRemoteDataAsync() => 请求文件出错，url:" + request->Url +
                         ", error:" + request->Error());
    }
    co_return "";
}

// A list that cannot be decoded and one without entries end alike, in one log line and an empty
// result, which `Start` reports as an error.
Task<BundleList> DownloadMgr::RequestRemoteList() {
    std::string problem = "no entries";
    try {
        BundleList list = AssetBundleUtils::DecodeStringPair(co_await RequestFileServerData(AbAssetsInfoFile));
        if (!list.empty()) co_return list;
    } catch (const BundleFormatError& error) {
        problem = error.what();
    }
    Logger::LogError("DownloadMgr.Start() => 远程资源列表不可用，url:" + _remoteUrl + AbAssetsInfoFile +
                     ", error:" + problem);
    co_return {};
}

Ref<BatchDownloader> DownloadMgr::BuildBatchDownloader(const BundleList& remoteList) {
    const auto downloader = Make<BatchDownloader>();
    // The version is copied into the action, which runs before each accepted file is written. As
    // long as nothing has arrived, `BeginUpdate` is not called.
    downloader->BeforeWrite = [version = _remoteVersion] { Local().BeginUpdate(version); };
    for (const auto& [name, remote] : remoteList) {
        if (!IsNewerAndDifferent(remote)) continue;
        downloader->AddFile(PersistentABPath(), _remoteUrl + AssetsDirectory, name, remote.FileSize, remote.AbMd5,
                            std::to_string(remote.FileVer));
    }
    // The queue is worked in order and a failed file ends the pass, so these two are reached only
    // after every bundle queued above them. They have no version, which is how `DownloadFiles`
    // tells them from bundles, and no digest to check.
    downloader->AddFile(PersistentDataPath(), _remoteUrl, AbAssetsInfoFile, kDescriptionSize, "");
    downloader->AddFile(PersistentDataPath(), _remoteUrl, VersionFile, kDescriptionSize, "");
    return downloader;
}

// `repeat` counts the passes left without progress: starting from 3, the third failure in a row
// with no new bundle in between gives up. The counters are handed to the next pass, so a retry
// carries on the count of bundles since the last list write.
Task<> DownloadMgr::DownloadFiles(BundleList remoteList, int writeCnt, int repeat) {
    Send(DownloadStatus::Building);
    const Ref<BatchDownloader> downloader = BuildBatchDownloader(remoteList);
    Send(DownloadStatus::Builder, 0, downloader->ContentSize());
    Logger::Log(fmt::format("DownloadMgr.StartDownloadAssets() => 开始下载远程资源: totalFileCnt:{}, contentSize:{}",
                            downloader->TotalFileCnt(), downloader->ContentSize()));

    while (downloader->MoveNext()) {
        if (!co_await DownloadFile(downloader)) {
            // The next pass builds a fresh batch by comparing the list with the local versions
            // again, and this one ends with it.
            if (--repeat > 0) co_return co_await DownloadFiles(remoteList, writeCnt, repeat);
            co_return Send(DownloadStatus::Error);
        }
        const DownloadInfo& file = downloader->Current();
        if (file.fileVer.empty()) continue;

        // The name was taken from this same list when the batch was built, so `at` finds it.
        Local().UpdatePersistentAbInfo(remoteList.at(file.fileName));
        writeCnt = (writeCnt + 1) % kBundlesPerListWrite;
        // The count wraps from 9 to 0, so the list is written at every tenth bundle and not for
        // each one.
        if (writeCnt == 0) Guarded([] { Local().WritePersistentVertionFile(); });
        // Only a bundle that no earlier pass brought is progress; otherwise one broken file would keep a first update,
        // whose every pass starts from the top, going for ever.
        if (_downloaded.insert(file.fileName).second) repeat = kAttempts;
        Logger::Log("下载完成 " + file.fileName);
    }
    // Reached only by a pass that emptied its queue; giving up leaves the function before this.
    Local().EndUpdate();
}

Task<bool> DownloadMgr::DownloadFile(Ref<BatchDownloader> downloader) {
    downloader->LoadCurrent();
    // Progress goes out once per frame, and giving up the frame lets the request move on.
    while (!downloader->IsCurrentLoadOk()) {
        Send(DownloadStatus::Downloading, downloader->DownloadedContentSize(), downloader->ContentSize());
        co_await NextFrame();
    }
    if (downloader->Error().empty()) co_return true;

    Logger::LogError(fmt::format(
        "DownloadMgr.StartDownloadAssets() => 下载文件出错,文件url:{}, 文件名:{}, 设置的超时时间:{}, error:{}]",
        downloader->CurrentDownUrl(), downloader->CurrentContentName(), downloader->CurrentTimeOut(),
        downloader->Error()));
    // Concerns this one file and may be followed by another pass; `Error` comes when no attempts
    // are left.
    Send(DownloadStatus::ErrorFile);
    co_return false;
}

void DownloadMgr::Send(DownloadStatus status, int64_t size, int64_t maxSize) {
    if (_listener) _listener->OnListener(status, size, maxSize);
}

}  // namespace VFramework::Core
