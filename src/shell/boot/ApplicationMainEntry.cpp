/*
 * Brings the app up in a fixed order, as a coroutine that `Start` launches without waiting for it.
 * `Update` therefore keeps ticking the timers while a boot step is suspended. The settings, the
 * environment and the UI root are set up directly, and `RunModule` then awaits the longer steps
 * one after another. The only state shared between steps is `_restartAssets`, which the load error
 * callback sets and the asset loop reads and clears.
 */
#include "shell/boot/ApplicationMainEntry.h"

#include "core/Logger.h"
#include "core/bundles/AssetLoadModule.h"
#include "core/download/DownloadModule.h"
#include "core/localization/LangMgr.h"
#include "core/resources/ResourceManager.h"
#include "core/settings/FrameworkSetting.h"
#include "core/settings/SetUpConfig.h"
#include "core/ui/Loading.h"
#include "core/ui/UIRoot.h"
#include "engine/scene/Registry.h"
#include "shell/analytics/TrackEvent.h"
#include "shell/boot/AssemblyManager.h"
#include "shell/boot/DownloadListener.h"
#include "shell/notifications/NotificationCenter.h"
#include "shell/sdk/CommonSDKModule.h"
#include "shell/ui/ShowFPS.h"

namespace Shell {

REGISTER_COMPONENT(ApplicationMainEntry);

void ApplicationMainEntry::Update() {
    SetUpConfig::TickTimers();
}

Task<> ApplicationMainEntry::Boot() {
    SetFrameworkConfig();
    SetEnvironment();
    SetUIRoot();
    Loading::Instance().Show();
    Loading::Instance().SetText("Loading...");
    co_await RunModule();
    // This point is reached only when `RunModule` completes; an exception from it skips both the
    // notifications and the debug display.
    NotificationCenter::Create();
    if (FrameworkSetting::Setting().IsDebug) GetNode()->AddComponent<ShowFPS>();
}

void ApplicationMainEntry::SetFrameworkConfig() {
    TrackEvent::I().EnableLog = false;
    TrackEvent::I().Enable = true;
    Logger::SetEnableLog(FrameworkSetting::Setting().IsOpenLog);
}

void ApplicationMainEntry::SetEnvironment() {
    SetUpConfig::ApplyEnvironment();
}

void ApplicationMainEntry::SetUIRoot() {
    UIRoot::Create();
}

Task<> ApplicationMainEntry::RunModule() {
    // The SDKs come before the assets because the download listener already starts an analytics
    // timer during the asset step.
    co_await CommonSDKModule::InitSDK();
    co_await RunAssetModule();
    co_await LangMgr::Instance().Load();
    AssemblyManager::Load({});
    co_await RunApplicationHotFixEntry();
}

Task<> ApplicationMainEntry::RunAssetModule() {
    // Each pass downloads and then loads. A successful load leaves the function. After a failed
    // one, `std::exchange` reads the flag and resets it, so one error callback buys one more pass,
    // and a failure without a callback falls through to the throw.
    do {
        co_await DownloadModule::Download(Make<DownloadListener>());
        if (co_await AssetLoadModule::Load({this, &ApplicationMainEntry::OnLoadAssetErrorFunc})) co_return;
    } while (std::exchange(_restartAssets, false));
    throw std::runtime_error("ApplicationMainEntry: not even the shipped bundles can be loaded");
}

Task<> ApplicationMainEntry::RunApplicationHotFixEntry() {
    const std::string path = ResPathUtils::GetTemplatePath("ApplicationHotFixEntry");
    // A missing entry asset is not treated as an error: the function returns and `Boot` carries on
    // with its remaining steps.
    if (!ResourceManager::AssetExists(path)) co_return;
    if (const auto entryTemplate = co_await ResourceManager::LoadAssetAsync<Template>(path)) {
        const Ref<Node> entry = entryTemplate->Instantiate();
        entry->SetName("ApplicationHotFixEntry");
        entry->SetActive(true);
    }
}

}  // namespace Shell
