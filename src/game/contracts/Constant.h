/// The game's fixed vocabulary: item ids, the small enumerations around them and the ids of calendar texts.
#pragma once

#include <map>

#include "game/contracts/Prelude.h"

namespace HotFix {
namespace Constant {

/// The number is the id in the tables; the name keys the saved inventory and is sent to analytics.
ENUM(ItemID, AD = -1, NoAds = 0, Coin = 1, Star = 3, Hint = 4, Undo = 5, Shuffle = 6, Revive = 7, Revive1 = 8,
     Revive2 = 9, Revive3 = 10, Freeze = 11, Pickaxe = 12, WinningStreak1 = 20, WinningStreak2 = 21,
     WinningStreak3 = 22, WinningStreak4 = 23, WinningStreak5 = 24, Rocket = 30, LimitRocket = 31, Hourglass = 40,
     LimitHourglass = 41, DoubleBalloons1 = 50, DoubleBalloons2 = 51, DoubleBalloons3 = 52, Heart = 100,
     HeartInfinite = 101);

/// How a revive was paid for.
enum class ReviveType { Coin, Video, Free, Iap };

enum class MiniGameType { Skyburst };

/// Values of TStore::Type.
struct ProductType {
    static constexpr int None = 0;
    static constexpr int NoAds = 1;
    static constexpr int NormalBundle = 2;
    static constexpr int Coin = 3;
    static constexpr int LuckyBundle = 4;
    static constexpr int CirclePass = 5;
    static constexpr int RestorePurchase = 98;
    static constexpr int More = 99;
};

/// Text ids of the month names, long and short, by month from 1.
extern const std::map<int, std::string> MONTH_LANGUAGE;
extern const std::map<int, std::string> MONTH_LANGUAGE_S;
/// Text ids of the weekday names, by day of the week with Sunday as 0.
extern const std::map<int, std::string> WEEK_LANGUAGE;

/// The app's identity at the ads service. Both belong to the ads account, so they are read from the settings of the
/// ads web link rather than built in.
int AdsPid();
std::string AdsAppKey();

}  // namespace Constant

using Constant::ItemID;

/// The item with that id in the tables. A number without a name is a valid item too.
constexpr ItemID ToItem(int id) {
    return static_cast<ItemID>(id);
}

}  // namespace HotFix
