/*
 * Waits for the local versions before it starts an update, because `DownloadMgr` compares the
 * server's version and bundles with them.
 */
#include "core/download/DownloadModule.h"

#include "core/bundles/AssetBundleVersion.h"
#include "core/download/DownloadMgr.h"
#include "core/settings/FrameworkSetting.h"

namespace VFramework::Core {

Task<> DownloadModule::Download(Ref<IDownloadListener> downloadListener) {
    co_await AssetBundleVersion::Instance().LoadVersion();
    if (FrameworkSetting::Setting().UseRemoteAssetBundle) co_await DownloadMgr::Instance().Update(downloadListener);
}

}  // namespace VFramework::Core
