/// Hears how the remote asset update is going.
#pragma once

#include <cstdint>

#include "core/Prelude.h"

namespace VFramework::Core {

ENUM(DownloadStatus, Initialize, Network, Layer, Version, Ready, Building, Builder, Downloading, Finish, ErrorFile,
     Error);

class IDownloadListener : public Object {
public:
    /// The sizes are bytes done and bytes in all; they are 0 except for `Builder` and `Downloading`.
    virtual void OnListener(DownloadStatus status, int64_t size = 0, int64_t maxSize = 0) = 0;
};

}  // namespace VFramework::Core
