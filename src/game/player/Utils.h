/// Small helpers of the screens that depend on the player's settings or on the game's items.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Device.h"

namespace HotFix {

struct ItemUtils {
    /// An amount as a label shows it: "120" for coins and stars, "30m" or "1.5h" for timed items, otherwise "x3".
    static std::string FormatNumber(int id, int num);
};

struct Utils {
    /// One haptic pulse, unless the player has switched vibration off.
    static void Vibrate(Engine::Haptic type);
    /// Unix time in UTC, in milliseconds despite the name.
    static std::int64_t GetTimeStampSecond();
    /// "62:05"; the minutes go beyond 59.
    static std::string MilliSecondToMinute(std::int64_t milliSecond);
};

struct LanguageUtils {
    /// Names are not translated.
    static std::string GetName(std::string nameKey, const auto&...) { return nameKey; }
};

}  // namespace HotFix
