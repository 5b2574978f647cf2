/*
 * Builds the calendar text-id maps once at static initialization, so initializers in other source
 * files cannot count on them being filled. The ads identity is instead requested from the settings
 * on each call.
 */
#include "game/contracts/Constant.h"

#include "core/settings/SettingsAsset.h"
#include "shell/sdk/SdkSettings.h"

namespace HotFix {
namespace {

Shell::AdsWebLinkSetting AdsAccount() {
    return LoadSettings<Shell::AdsWebLinkSetting>("AdsWebLinkSetting");
}

// Counts up from January's id, so the twelve ids must be consecutive: 10275 gives 10275 for month
// 1 and 10286 for month 12.
std::map<int, std::string> MonthTexts(int january) {
    std::map<int, std::string> texts;
    for (int month = 1; month <= 12; ++month) texts[month] = std::to_string(january + month - 1);
    return texts;
}

}  // namespace

const std::map<int, std::string> Constant::MONTH_LANGUAGE = MonthTexts(10275);
const std::map<int, std::string> Constant::MONTH_LANGUAGE_S = MonthTexts(10557);
// Sunday has key 0 but the last id, 10293, so the id cannot be computed as a base plus the day.
const std::map<int, std::string> Constant::WEEK_LANGUAGE = {{1, "10287"}, {2, "10288"}, {3, "10289"}, {4, "10290"},
                                                            {5, "10291"}, {6, "10292"}, {0, "10293"}};

int Constant::AdsPid() {
    return AdsAccount().Pid;
}

std::string Constant::AdsAppKey() {
    return AdsAccount().AppKey;
}

}  // namespace HotFix
