/// One entry of the score league: the player or an opponent.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

class ScoreLeaguePlayer : public Object {
public:
    RECORD(ScoreLeaguePlayer);
    FIELD(int64_t, PlayerId);  // 0: an opponent's place that is still free
    FIELD(std::string, PlayerName);
    FIELD(int, Score);
    FIELD(int, Rank);  // from 1, as of the last ranking
    FIELD(bool, IsAI);

    Event<const ScoreLeaguePlayer&> OnScoreChanged;

    int TotalScore() const { return Score; }
    void SetName(std::string name) { PlayerName = std::move(name); }
    void AddScore(int score) {
        Score += score;
        OnScoreChanged(*this);
    }
};

}  // namespace HotFix
