/*
 * Translates each download status into text or progress on the launch view, and marks the start
 * and end of the transfer for analytics.
 */
#include "shell/boot/DownloadListener.h"

#include "core/ui/Loading.h"
#include "shell/analytics/LogCommonEvent.h"

namespace Shell {

void DownloadListener::OnListener(DownloadStatus status, int64_t size, int64_t maxSize) {
    Loading& loading = Loading::Instance();
    switch (status) {
        case DownloadStatus::Network: loading.SetText("Check Network"); break;
        case DownloadStatus::Version: loading.SetText("Loading"); break;
        case DownloadStatus::Ready:
            // The update's timing starts at this status, not at the network or version check.
            LogCommonEvent::I().LogHotFixStart();
            loading.SetProgressBarActive(true);
            break;
        case DownloadStatus::Downloading:
            loading.SetText("Update");
            loading.SetProcess(static_cast<float>(size), static_cast<float>(maxSize));
            break;
        case DownloadStatus::Finish:
            LogCommonEvent::I().LogHotFixEnd();
            loading.Clear();
            break;
        case DownloadStatus::ErrorFile:
        case DownloadStatus::Error: loading.SetText("file download error."); break;
        // Statuses not named above leave the view as it is.
        default: break;
    }
}

std::string DownloadListener::FormatFileSize(int64_t size) {
    constexpr int64_t Kilobyte = 1024;
    constexpr int64_t Megabyte = 1024 * Kilobyte;
    if (size < Kilobyte) return fmt::format("{}B", size);
    // Integer division drops the remainder: 1536 gives "1KB" and 1048575 gives "1023KB", while
    // 1048576 is the first size shown as "1MB".
    if (size < Megabyte) return fmt::format("{}KB", size / Kilobyte);
    return fmt::format("{}MB", size / Megabyte);
}

}  // namespace Shell
