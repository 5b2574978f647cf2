/*
 * Reads the build settings on first use and keeps them for later calls. The cache is filled only
 * on success, so a failed call is followed by a fresh attempt.
 */
#include "core/settings/FrameworkSetting.h"

#include "core/Logger.h"
#include "core/settings/SettingsAsset.h"

namespace VFramework::Core {

const FrameworkSetting& FrameworkSetting::Setting() {
    auto& cached = Single<std::optional<FrameworkSetting>>();
    if (!cached) {
        const auto asset = FindSettingsAsset("FrameworkSetting");
        if (!asset) {
            Logger::LogError("Framework参数未设置");
            throw std::runtime_error("FrameworkSetting is missing");
        }
        cached = FromJson<FrameworkSetting>(*asset);
    }
    return *cached;
}

}  // namespace VFramework::Core
