/// Downloads a queue of files one at a time: `MoveNext`, `LoadCurrent`, then poll `IsCurrentLoadOk` and look at
/// `Error`. Each file gets three attempts with growing time-outs. A local file is only ever replaced whole, and only by
/// a body with the announced digest.
#pragma once

#include <deque>

#include "core/download/InternalYieldInstruction.h"
#include "engine/net/WebRequest.h"

namespace VFramework::Core {

struct DownloadInfo {
    /// The folders on the server and on disk, both ending with "/".
    std::string url;
    std::string dir;
    std::string fileName;
    int64_t fileSize = 0;
    /// Empty to accept any body.
    std::string fileMD5;
    /// Empty for a file whose name on the server carries no version.
    std::string fileVer;
};

enum class DownloadStep { CdnUrl, BackupCdnUrl, BackToSource };

class BatchDownloader : public Object {
public:
    /// Runs before each accepted file is written; throwing fails that file.
    Action<> BeforeWrite;

    void AddFile(std::string dir, std::string url, std::string fileName, int64_t size, std::string md5,
                 std::string ver = "");
    /// False, keeping the current file, when the queue is empty.
    bool MoveNext();
    /// Starts the current file unless it is in flight already.
    Ref<InternalYieldInstruction> LoadCurrent();

    bool IsCurrentLoadOk() const { return !_loadYieldInstruction->KeepWaiting(); }
    /// Empty unless the current file has failed for good.
    const std::string& Error() const { return _error; }

    int TotalFileCnt() const { return _totalFileCnt; }
    int64_t ContentSize() const { return _contentSize; }
    int64_t DownloadedContentSize() const;

    const DownloadInfo& Current() const { return _currentDownloadInfo; }
    std::string CurrentContentName() const;
    int64_t CurrentContentSize() const { return _currentDownloadInfo.fileSize; }
    const std::string& CurrentContentMD5() const { return _currentDownloadInfo.fileMD5; }
    float CurrentContentProgress() const { return _webRequest ? _webRequest->DownloadProgress() : 0; }
    int64_t CurrentDownloadedContentSize() const;
    /// The address and the time-out in seconds of the latest attempt.
    const std::string& CurrentDownUrl() const { return _currentDownUrl; }
    int CurrentTimeOut() const { return _currentTimeOut; }

private:
    void RequestDownload(DownloadStep step);
    void OnDownloadFinish();
    void OnDownloadFailed(std::string errorMsg);
    void EndCurrent(std::string error);

    std::deque<DownloadInfo> _downloadInfoQueue;
    DownloadInfo _currentDownloadInfo;
    DownloadStep _curDownloadStep = DownloadStep::CdnUrl;
    Ref<WebRequest> _webRequest;
    Ref<InternalYieldInstruction> _loadYieldInstruction = Make<InternalYieldInstruction>();
    int64_t _contentSize = 0;
    int64_t _downloadedContentSize = 0;
    int _totalFileCnt = 0;
    std::string _currentDownUrl;
    int _currentTimeOut = 0;
    std::string _error;
};

}  // namespace VFramework::Core
