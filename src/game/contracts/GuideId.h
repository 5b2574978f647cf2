/// The rows of TGuideStep that the code names.
#pragma once

namespace HotFix::GuideId {

inline constexpr auto Tap = "10001";
inline constexpr auto Swipe = "10002";
inline constexpr auto Undo = "10003";
inline constexpr auto Hint = "10004";
inline constexpr auto Shuffle = "10005";
inline constexpr auto Calendar = "10009";
inline constexpr auto Freeze = "10019";
inline constexpr auto Rocket = "10020";
inline constexpr auto Hourglass = "10021";
inline constexpr auto WinningStreak = "10022";

}  // namespace HotFix::GuideId
