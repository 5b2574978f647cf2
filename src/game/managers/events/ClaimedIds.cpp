/*
 * Parses the saved text once, answers from the list in memory and rewrites the whole text at each
 * new claim.
 */
#include "game/managers/events/ClaimedIds.h"

#include <fmt/ranges.h>

namespace HotFix {

ClaimedIds::ClaimedIds(Stored<std::string>& text) : _text(text) {
    for (const std::string_view piece : Split(text(), ',')) {
        if (const auto id = ParseNumber<int>(piece)) _ids.push_back(*id);
    }
}

bool ClaimedIds::Contains(int id) const {
    return std::ranges::find(_ids, id) != _ids.end();
}

bool ClaimedIds::Claim(int id) {
    if (Contains(id)) return false;
    _ids.push_back(id);
    // Ids stay in the order of claiming: 3 and then 1 are saved as "3,1".
    _text = fmt::to_string(fmt::join(_ids, ","));
    return true;
}

void ClaimedIds::Clear() {
    _ids.clear();
    _text = std::string();
}

}  // namespace HotFix
