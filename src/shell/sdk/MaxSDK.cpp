/*
 * Starts `AdvertisingProxy` under one mediation name for either platform. The two classes differ
 * only in the parameters they hand over.
 */
#include "shell/sdk/MaxSDK.h"

#include "core/settings/SettingsAsset.h"
#include "engine/platform/Device.h"
#include "shell/sdk/AdvertisingProxy.h"
#include "shell/sdk/SdkSettings.h"

namespace Shell {
namespace {

constexpr char MediationName[] = "Max";

}  // namespace

void MaxAndroidSDK::Initialize() {
    AdvertisingProxy::Initialize("", MediationName);
}

void MaxiOSSDK::Initialize() {
    const auto setting = LoadSettings<MaxiOSSetting>("MaxiOSSetting");
    // The ad unit ids come from the settings asset and the user id from the device. The proxy
    // takes its parameters as one string, so the object is written out as JSON text.
    const Json params{{"AppID", setting.AppID},
                      {"rewardAdUnitId", setting.RewardAdUnitId},
                      {"interstialAdUnitId", setting.InterstialAdUnitId},
                      {"bannerAdUnitId", setting.BannerAdUnitId},
                      {"UserID", Device::UniqueId()}};
    AdvertisingProxy::Initialize(params.dump(), MediationName);
}

}  // namespace Shell
