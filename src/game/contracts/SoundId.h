/// The rows of TSound that the game plays, by what they are for.
#pragma once

#include <array>

namespace HotFix::SoundId {

inline constexpr int Click = 1000;
inline constexpr int Music = 1001;
/// A popped triple, rising with the combo.
inline constexpr std::array Combo{1002, 1003, 1004, 1005, 1006, 1007, 1008};
inline constexpr int Win = 1009;
inline constexpr int Result = 1016;
inline constexpr int Coin = 1022;
inline constexpr int WheelTick = 1025;
inline constexpr int WheelPrize = 1026;
inline constexpr int BalloonTap = 1066;
inline constexpr int DartThrow = 1069;
inline constexpr int Burst = 1070;  // a dart's hit, a gift opening
inline constexpr int Lightning = 1071;
inline constexpr int AddTime = 1073;
inline constexpr int RocketHit = 1074;
inline constexpr int RocketBooster = 1075;
inline constexpr int Magnet = 1076;
inline constexpr int RocketLaunch = 1078;
inline constexpr int Laser = 1079;
inline constexpr int MagicStick = 1081;
inline constexpr int Ice = 1082;
inline constexpr int Vine = 1083;
inline constexpr int Collect = 1085;
inline constexpr int AutoComplete = 1086;
inline constexpr int Wind = 1088;
inline constexpr int Dig = 1089;
inline constexpr int GemLands = 1090;
inline constexpr int DigDone = 1091;

}  // namespace HotFix::SoundId
