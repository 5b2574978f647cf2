/*
 * Works through a queue of files, turning each into a chain of web requests. `RequestDownload`
 * records the step, address and time-out and hands two callbacks to the sender. `OnDownloadFinish`
 * checks the digest and writes the file, `OnDownloadFailed` moves on to the next step, and both
 * routes end in `EndCurrent`, which stores the outcome and drops the waiting flag that callers
 * poll. The three steps share `_currentDownloadInfo`, so `MoveNext` must not be called while a
 * file is in flight.
 */
#include "core/download/BatchDownloader.h"

#include "core/download/WebRequestExtensions.h"
#include "core/util/FileUtil.h"
#include "core/util/StringExtensions.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Files.h"

namespace VFramework::Core {
namespace {

// With the steps counted from 0, the three attempts get 120, 180 and 240 seconds.
constexpr int kFirstTimeOut = 120;
constexpr int kTimeOutPerStep = 60;
// Sizes come from the server and only drive the progress bar; the cap keeps their sum from overflowing.
constexpr int64_t kLargestSize = int64_t{1} << 40;

// A versioned file is asked for as name, "_" and version, so "a.ab" with version 5 becomes
// "a.ab_5". Only its backup step passes through `UrlFormat`; the last step uses the first address
// again. A file without a version is formatted at every step.
std::string AddressOf(const DownloadInfo& file, DownloadStep step) {
    if (file.fileVer.empty()) return StringExtensions::UrlFormat(file.url + file.fileName);
    const std::string address = file.url + file.fileName + "_" + file.fileVer;
    return step == DownloadStep::BackupCdnUrl ? StringExtensions::UrlFormat(address) : address;
}

}  // namespace

void BatchDownloader::AddFile(std::string dir, std::string url, std::string fileName, int64_t size, std::string md5,
                              std::string ver) {
    _downloadInfoQueue.push_back({.url = FileUtil::FormatPath(std::move(url)),
                                  .dir = FileUtil::FormatPath(std::move(dir)),
                                  .fileName = std::move(fileName),
                                  .fileSize = std::clamp<int64_t>(size, 0, kLargestSize),
                                  .fileMD5 = std::move(md5),
                                  .fileVer = std::move(ver)});
    _contentSize += _downloadInfoQueue.back().fileSize;
    // This is the length of the queue at this moment, so all files have to be added before the
    // first `MoveNext` for the total to be right.
    _totalFileCnt = static_cast<int>(_downloadInfoQueue.size());
}

bool BatchDownloader::MoveNext() {
    if (_downloadInfoQueue.empty()) return false;
    _currentDownloadInfo = std::move(_downloadInfoQueue.front());
    _downloadInfoQueue.pop_front();
    return true;
}

Ref<InternalYieldInstruction> BatchDownloader::LoadCurrent() {
    // A call during a download only returns the shared instruction. Once the file has ended, well
    // or badly, another call starts it over from the first step.
    if (IsCurrentLoadOk()) {
        _error.clear();
        RequestDownload(DownloadStep::CdnUrl);
    }
    return _loadYieldInstruction;
}

std::string BatchDownloader::CurrentContentName() const {
    return std::filesystem::path(_currentDownloadInfo.fileName).filename();
}

int64_t BatchDownloader::DownloadedContentSize() const {
    return _downloadedContentSize + CurrentDownloadedContentSize();
}

int64_t BatchDownloader::CurrentDownloadedContentSize() const {
    return static_cast<int64_t>(static_cast<double>(CurrentContentSize()) * CurrentContentProgress());
}

void BatchDownloader::RequestDownload(DownloadStep step) {
    _curDownloadStep = step;
    _currentDownUrl = AddressOf(_currentDownloadInfo, step);
    _currentTimeOut = kFirstTimeOut + kTimeOutPerStep * ToInt(step);
    _webRequest = Make<WebRequest>(_currentDownUrl);
    WebRequestExtensions::SendWebRequest(_webRequest, {this, &BatchDownloader::OnDownloadFinish},
                                         {this, &BatchDownloader::OnDownloadFailed}, _currentTimeOut);
    _loadYieldInstruction->InternalSetWaiting(true);
}

void BatchDownloader::OnDownloadFinish() {
    const DownloadInfo& file = _currentDownloadInfo;
    const std::string digest = Digest::Md5(_webRequest->Body());
    // A body with the wrong digest counts as a failed attempt, so the next step gets its chance to
    // deliver a good one.
    if (!file.fileMD5.empty() && ToLower(file.fileMD5) != digest) {
        return OnDownloadFailed(fmt::format("MD5 mismatch: expected {}, received {}", file.fileMD5, digest));
    }
    try {
        BeforeWrite();
        Files::Write(file.dir + file.fileName, _webRequest->Body());
    } catch (const std::exception& error) {
        // A failed write ends the file at once: the body was fine, and fetching it again from
        // another address would not help the disk.
        return EndCurrent(error.what());
    }
    // The announced size is added, not the body's length, so that the sum ends at exactly
    // `_contentSize` when every file succeeds.
    _downloadedContentSize += file.fileSize;
    EndCurrent("");
}

void BatchDownloader::OnDownloadFailed(std::string errorMsg) {
    switch (_curDownloadStep) {
        case DownloadStep::CdnUrl: return RequestDownload(DownloadStep::BackupCdnUrl);
        case DownloadStep::BackupCdnUrl: return RequestDownload(DownloadStep::BackToSource);
        case DownloadStep::BackToSource: return EndCurrent(std::move(errorMsg));
    }
}

void BatchDownloader::EndCurrent(std::string error) {
    _error = std::move(error);
    // Without a request the current progress reads 0. Otherwise a finished file would count twice
    // in `DownloadedContentSize`, once in the sum and once as the current file.
    _webRequest = nullptr;
    _loadYieldInstruction->InternalSetWaiting(false);
}

}  // namespace VFramework::Core
