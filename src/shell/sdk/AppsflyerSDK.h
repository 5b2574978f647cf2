/// Attribution: where an install came from, and the purchases and ad revenue that it then brought.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

/// Each callback that is set gets the text of the reply of its name.
struct AppsflyerConvertionDelegate {
    Action<const std::string&> OnConversionDataSuccess;
    Action<const std::string&> OnConversionDataFail;
    Action<const std::string&> OnAppOpenAttribution;
    Action<const std::string&> OnAppOpenAttributionFailure;
};

class AppsflyerSDK {
public:
    static constexpr char ObjectName[] = "AppsflyerSDK";

    static void Initialize(const AppsflyerConvertionDelegate& delegate);
    static void SetCustomerUserId(const std::string& id);
    static void SendEvent(const std::string& eventName, const Json& eventValues);
    static void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                             double revenue, const std::string& country, const std::string& adUnit,
                             const std::string& adType, const std::string& placement, const std::string& ecpmPayLoad);
    static void ValidateAndSendInAppPurchase(const std::string& productIdentifier, const std::string& price,
                                             const std::string& currency, const std::string& transactionId);
    static void AdsImpression(const std::string& appid);
    static void AdsClick(const std::string& appid);
};

}  // namespace Shell
