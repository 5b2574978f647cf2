/// Stands in for the native SDK layer. Ads are test cards, consent is not needed because nothing is sent anywhere
/// (unless a script says otherwise), the install counts as organic, and analytics go to a file in the data folder.
#pragma once

#include "app/desktop/DesktopAds.h"
#include "app/desktop/JsonLinesFile.h"
#include "engine/platform/Bridge.h"

namespace Desktop {

class DesktopBridge : public BridgeBackend {
public:
    DesktopBridge(std::string country, std::filesystem::path analyticsFile);

    Json Call(const BridgeCall& call) override;

private:
    Json Answer(const BridgeCall& call);

    std::string _country;
    DesktopAds _ads;
    JsonLinesFile _analytics;
};

}  // namespace Desktop
