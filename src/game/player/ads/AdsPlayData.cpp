/*
 * Decides whether an interstitial may be shown, from the player's level, the NoAds flag and the
 * time since the last reset. IsReady uses the in-level clock for ad_game and the stored clock for
 * other placements. ResetAllInterval restarts both clocks, ResetInGameInterval just the in-level
 * one.
 */
#include "game/player/ads/AdsPlayData.h"

#include "engine/storage/Prefs.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/Utils.h"

namespace HotFix {
namespace {

constexpr auto kIntervalKey = "AdsPlayData.Interval";
constexpr int kDefaultInGameCd = 300;

std::int64_t SecondsSince(std::int64_t stamp) {
    return (Clock::UtcNow() - DateTime::FromUnixMilliseconds(stamp)).WholeSeconds();
}

int GetInGameCd(int level) {
    int seconds = kDefaultInGameCd;
    // The last row whose level is not above the player's wins, so rows must rise by level: with
    // {10, 200} and {20, 100}, level 15 gets 200 and level 5 the default 300.
    for (const IntList& row : Config().cfgTConstant.InterstitalGameCds) {
        if (level < row.at(0)) break;
        seconds = row.at(1);
    }
    return seconds;
}

}  // namespace

AdsPlayData::AdsPlayData() : _interval(ParseNumber<std::int64_t>(Prefs::GetString(kIntervalKey)).value_or(0)) {
    if (_interval == 0) _interval = Utils::GetTimeStampSecond();
}

bool AdsPlayData::IsReady(AdPlacement placement, Constant::MiniGameType) {
    const TConstant& constants = Config().cfgTConstant;
    const int level = DB::User().Level;
    if (DB::User().NoAds || level <= constants.InterstitalLevel) return false;
    // The exchange clears the flag, so it refuses one request; a request already refused above
    // leaves it set.
    if (placement == AdPlacement::ad_level_complete_nextlevel && std::exchange(LevelFinishStatus, false)) return false;
    if (placement == AdPlacement::ad_game) {
        // _inGameInterval begins at 0, which lies decades back, so until the first reset the
        // cool-down counts as passed.
        return level > constants.InterstitalLevel3 && SecondsSince(_inGameInterval) >= GetInGameCd(level);
    }
    return SecondsSince(_interval) >= GetCd(level);
}

int AdsPlayData::GetCd(int level) {
    const TConstant& constants = Config().cfgTConstant;
    return level < constants.InterstitalLevel2 ? constants.InterstitalCD : constants.InterstitalCD2;
}

void AdsPlayData::ResetAllInterval() {
    _interval = Utils::GetTimeStampSecond();
    Prefs::SetString(kIntervalKey, std::to_string(_interval));
    ResetInGameInterval();
}

void AdsPlayData::ResetInGameInterval() {
    _inGameInterval = Utils::GetTimeStampSecond();
}

}  // namespace HotFix
