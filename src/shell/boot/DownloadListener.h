/// Shows the progress of the remote asset update in the launch view.
#pragma once

#include "core/download/IDownloadListener.h"
#include "shell/Prelude.h"

namespace Shell {

class DownloadListener : public IDownloadListener {
public:
    void OnListener(DownloadStatus status, int64_t size, int64_t maxSize) override;

    /// In whole bytes, kilobytes or megabytes, such as "3MB".
    static std::string FormatFileSize(int64_t size);
};

}  // namespace Shell
