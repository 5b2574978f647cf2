/// The first half of the start-up's asset step: reads the local asset versions and, when remote assets are switched on,
/// brings the downloaded bundles up to date.
#pragma once

#include "core/download/IDownloadListener.h"

namespace VFramework::Core {

class DownloadModule {
public:
    static Task<> Download(Ref<IDownloadListener> downloadListener = nullptr);
};

}  // namespace VFramework::Core
