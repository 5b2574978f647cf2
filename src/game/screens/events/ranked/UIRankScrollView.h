/// The ranking of the score league. It fills itself a second after it is made and after each change of the league's
/// state, provided that it is shown and the device is online.
#pragma once

#include "game/managers/events/league/ScoreLeagueActivity.h"
#include "game/screens/events/ranked/RankList.h"

namespace HotFix {

/// Shows the league's entry at its Index.
class UIScoreRankItem : public RankRow {
public:
    UIScoreRankItem();
    Ref<ListItemBase> Clone(const Ref<Node>& instance) override { return Bind<UIScoreRankItem>(instance); }

private:
    void OnActive(const Args& args) override;
    void ShowReward(const Ref<ScoreLeaguePlayer>& player);

    Bound<Node> _uiLevelUp{this, "uiLevelUp"};
};

class UIRankScrollView : public RankList {
public:
    /// One less than the league has players.
    static constexpr int kListedPlaces = 100;
    /// How long the standings take to appear.
    static constexpr Seconds kLoadTime = 1s;

private:
    void Refresh(const Args& args) override;
    Task<> Load();

    Bound<UIScoreRankItem> _uIScoreRankItemView{this, "Viewport/UIScoreRankItem"};
};

}  // namespace HotFix
