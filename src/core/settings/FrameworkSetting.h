#pragma once

#include "core/Prelude.h"

namespace VFramework::Core {

/// The switches that are fixed when the app is built, from the settings asset "FrameworkSetting".
struct FrameworkSetting {
    RECORD(FrameworkSetting);
    /// Shows the frame-rate overlay and the developer controls.
    FIELD(bool, IsDebug);
    FIELD(bool, IsOpenLog);
    /// Whether purchases are reported to analytics.
    FIELD(bool, IsTrackEvent);
    FIELD(std::string, GameAssetRemoteUrl);
    /// Whether the app asks the remote asset server for updates.
    FIELD(bool, UseRemoteAssetBundle);
    /// The page behind the links to the terms of use and the privacy policy.
    FIELD(std::string, PolicyUrl);

    /// Loaded once. While the asset is missing every call logs an error and throws.
    static const FrameworkSetting& Setting();
};

}  // namespace VFramework::Core
