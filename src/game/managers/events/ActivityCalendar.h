/// The arithmetic of an event's repeating calendar window.
#pragma once

#include "game/config/EventRows.h"

namespace HotFix {

/// One opening of an event, from local midnight to local midnight.
struct ActivityWindow {
    DateTime Open;
    DateTime End;
};

/// Reads exactly "yyyy/M/d".
std::optional<DateTime> ParseBaseDay(std::string_view text);

/// The opening that `now` lies in. Nothing between openings, or when the row's BaseDay is not a date.
std::optional<ActivityWindow> FindActivityWindow(const TActivity& row, DateTime now);

}  // namespace HotFix
