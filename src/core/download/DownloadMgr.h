/// Brings the downloaded bundles up to date from the asset server: every bundle that is newer and different, then the
/// server's bundle list, and its version file last. Whatever the network or the server does, the update ends normally
/// and the game can start.
#pragma once

#include <set>

#include "core/bundles/GameAbInfo.h"
#include "core/download/IDownloadListener.h"
#include "core/util/Singleton.h"

namespace VFramework::Core {

class BatchDownloader;

class DownloadMgr : public Singleton<DownloadMgr> {
public:
    /// The listener may be empty. It hears `Finish` only when the server had a newer version.
    Task<> Update(Ref<IDownloadListener> listener);

private:
    static constexpr int kAttempts = 3;

    void Init(Ref<IDownloadListener> listener);
    bool CheckNetwork();
    Task<bool> IsNewVersion();
    Task<> Start();
    /// Empty when the file could not be fetched.
    Task<std::string> RequestFileServerData(std::string file, int recount = kAttempts);
    /// Empty, with an error logged, when the server has no usable list.
    Task<BundleList> RequestRemoteList();
    Ref<BatchDownloader> BuildBatchDownloader(const BundleList& remoteList);
    Task<> DownloadFiles(BundleList remoteList, int writeCnt = 0, int repeat = kAttempts);
    Task<bool> DownloadFile(Ref<BatchDownloader> downloader);
    void Send(DownloadStatus status, int64_t size = 0, int64_t maxSize = 0);

    std::string _remoteUrl;
    int64_t _remoteVersion = 0;
    std::set<std::string> _downloaded;
    Ref<IDownloadListener> _listener;
};

}  // namespace VFramework::Core
