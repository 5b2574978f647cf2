/*
 * Lists the score league's players, one row for each, up to a fixed limit. Load sets how many rows
 * there are, and each row then finds its own player through its Index, so the rows rely on the
 * league's player list being in ranking order and do no sorting themselves.
 */
#include "game/screens/events/ranked/UIRankScrollView.h"

#include "engine/platform/Device.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"

namespace HotFix {
namespace {

constexpr float kBubbleGap = 0.2f;

Ref<ScoreLeagueActivity> League() {
    return GlobalMgr::ActivityMgr().GetActivity<ScoreLeagueActivity>();
}

}  // namespace

UIScoreRankItem::UIScoreRankItem()
    : RankRow({.Backdrop = "uiBG",
               .Place = "uiTxtNormalName",
               .Medal = "uiImgMedal",
               .MedalPlace = "uiTxtMedalName",
               .Name = "uiTxtPlayerName",
               .Score = "uiTxtPlayerScore",
               .Chest = "uiIcon"}) {}

void UIScoreRankItem::OnActive(const Args&) {
    const Ref<ScoreLeagueActivity> league = League();
    const Ref<ScoreLeaguePlayer> player = league->Players().at(Index);
    const int place = Index + 1;
    ShowEntry({place, player->PlayerName, player->TotalScore(), !player->IsAI});
    // A place is written either on the medal or as plain text, never both.
    _medalPlace->GetNode()->SetActive(place <= RankDisplay::kLastMedalPlace);
    _place->GetNode()->SetActive(place > RankDisplay::kLastMedalPlace);
    _uiLevelUp->SetActive(league->CheckLeagueUp(player));
    if (!league->GetRankReward(player)) return HideChest();
    ShowChest(place, {this, &UIScoreRankItem::ShowReward, player});
}

// Looks the reward up again at the tap, since the league may have changed after the row was drawn.
void UIScoreRankItem::ShowReward(const Ref<ScoreLeaguePlayer>& player) {
    const TLeagueReward* reward = League()->GetRankReward(player);
    if (reward) RankDisplay::ShowRewardBubble(_chest->GetNode(), kBubbleGap, reward->Items);
}

void UIRankScrollView::Refresh(const Args&) {
    const Ref<ScoreLeagueActivity> league = League();
    league->OnLeagueStateChange.Add({this, &UIRankScrollView::Load});
    // The league outlives this list, so the handler must be removed; the capture keeps the league
    // at hand for that.
    WhenDestroyed([this, league] { league->OnLeagueStateChange.Remove({this, &UIRankScrollView::Load}); });
    Load();
}

Task<> UIRankScrollView::Load() {
    co_await WhileAlive(this);
    co_await Delay(kLoadTime);
    // Checked after the delay, because the list may have been hidden or the connection lost in the
    // meantime.
    if (!Root->IsActive() || !Device::IsOnline()) co_return;
    // With 101 players, 100 rows are made. They get empty arguments because the Index is all they
    // need.
    const int count = std::min(static_cast<int>(League()->Players().size()), kListedPlaces);
    Fill(count, _uIScoreRankItemView, [] { return Args(); });
}

}  // namespace HotFix
