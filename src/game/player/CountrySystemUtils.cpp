/*
 * Picks one TSystem row by the country code that the ad SDK reports, and answers the switch
 * queries from a copy of it, so Init must run first.
 */
#include "game/player/CountrySystemUtils.h"

#include "core/Logger.h"
#include "core/util/StringExtensions.h"
#include "game/config/ConfigMgr.h"
#include "shell/sdk/AdvertisingProxy.h"

namespace HotFix {
namespace {

struct Country {
    TSystem switches;
};

}  // namespace

void CountrySystemUtils::Init() {
    const std::string code = Shell::AdvertisingProxy::GetCountryPro();
    Logger::LogMagenta("CountrySystemUtils.Init() => SDK返回的国家值是:" + code);

    const auto& table = Config().cfgTSystem;
    // An unusable code or the word "Empty" skips the lookup and goes straight to the "Normal" row.
    const TSystem* row = StringExtensions::IsValid(code) && code != "Empty" ? table.Find(code) : nullptr;
    if (!row) row = table.Find("Normal");
    Single<Country>().switches = row ? *row : TSystem{};
}

bool CountrySystemUtils::HeartOpen() {
    return Single<Country>().switches.Heart == 1;
}

bool CountrySystemUtils::AdsWebLinkOpen() {
    return Single<Country>().switches.AdsWebLink == 1;
}

}  // namespace HotFix
