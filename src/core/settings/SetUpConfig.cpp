/*
 * Prepares a scene on creation, logging switch first, then the environment, and advances both
 * timer heaps every frame.
 */
#include "core/settings/SetUpConfig.h"

#include <locale>

#include "core/Logger.h"
#include "core/settings/FrameworkSetting.h"
#include "core/timer/TimerHeap.h"
#include "engine/App.h"
#include "engine/platform/Device.h"
#include "engine/scene/Registry.h"

namespace VFramework::Core {

REGISTER_COMPONENT(SetUpConfig);

Ref<SetUpConfig> SetUpConfig::Instance() {
    return Single<Weak<SetUpConfig>>().Lock();
}

void SetUpConfig::ApplyEnvironment() {
    constexpr int FramesPerSecond = 60;
    std::locale::global(std::locale::classic());
    App::SetTargetFrameRate(FramesPerSecond);
    Device::KeepScreenOn();
}

void SetUpConfig::TickTimers() {
    TimerHeap::Tick();
    FrameTimerHeap::Tick();
}

void SetUpConfig::Awake() {
    // Held weakly, so this static does not keep the component alive; `Instance` gives an empty Ref
    // once it is gone.
    Single<Weak<SetUpConfig>>() = this;
    Logger::SetEnableLog(FrameworkSetting::Setting().IsOpenLog);
    ApplyEnvironment();
}

}  // namespace VFramework::Core
