/*
 * Turns item amounts and times into label text, and passes vibration on only when the player's
 * setting allows it.
 */
#include "game/player/Utils.h"

#include "game/player/DB.h"

namespace HotFix {
namespace {

std::string FormatDuration(std::int64_t minutes) {
    // Seven significant digits without trailing zeros: 60 gives "1h", 90 "1.5h" and 100
    // "1.666667h".
    return minutes < 60 ? fmt::format("{}m", minutes) : fmt::format("{:.7g}h", static_cast<double>(minutes) / 60);
}

}  // namespace

std::string ItemUtils::FormatNumber(int id, int num) {
    switch (ToItem(id)) {
        case ItemID::Coin:
        case ItemID::Star: return std::to_string(num);
        case ItemID::LimitRocket:
        // These amounts count quarter hours: 3 becomes 45 minutes, "45m", and 6 becomes 90,
        // "1.5h".
        case ItemID::LimitHourglass: return FormatDuration(std::int64_t{num} * 15);
        case ItemID::DoubleBalloons1:
        case ItemID::DoubleBalloons2:
        case ItemID::DoubleBalloons3:
        case ItemID::HeartInfinite: return FormatDuration(num);
        default: return fmt::format("x{}", num);
    }
}

void Utils::Vibrate(Haptic type) {
    if (DB::User().BVibrate) Device::Vibrate(type);
}

std::int64_t Utils::GetTimeStampSecond() {
    return Clock::UtcNow().ToUnixMilliseconds();
}

std::string Utils::MilliSecondToMinute(std::int64_t milliSecond) {
    // Part seconds are dropped: 3,725,999 ms is 3725 s, shown as "62:05".
    const std::int64_t seconds = milliSecond / 1000;
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

}  // namespace HotFix
