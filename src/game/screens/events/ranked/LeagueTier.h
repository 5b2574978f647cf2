/// The title and the pictures of one tier of the score league. A saved tier that does not exist counts as the lowest.
#pragma once

#include "game/managers/events/league/ScoreLeagueActivity.h"

namespace HotFix {

class LeagueTier {
public:
    explicit LeagueTier(LeagueType type)
        : _type(type >= LeagueType::Bronze && type <= LeagueType::Legend ? type : LeagueType::Bronze) {}

    /// The highest tier is followed by itself.
    LeagueTier Next() const {
        return LeagueTier(std::min(static_cast<LeagueType>(ToInt(_type) + 1), LeagueType::Legend));
    }

    const char* Title() const { return LeagueTitle.at(ToInt(_type) - 1); }
    std::string TitleBackdrop() const { return Format("ranking_img_titleBG_{0}", ToInt(_type)); }
    std::string Cup() const { return Format("ranking_img_cup_{0}", ToInt(_type)); }
    std::string Hall() const { return Format("ranking_img_BG_{0}", ToInt(_type)); }

private:
    static constexpr std::array LeagueTitle{"Bronze League", "Silver League", "Golden League", "Epic League",
                                            "Legend League"};

    LeagueType _type;
};

}  // namespace HotFix
