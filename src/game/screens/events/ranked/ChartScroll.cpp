/*
 * Fills the list of the charts page from one board and draws its rows. LoadItemsByType packs the
 * board's type and one entry into Args for each listed row, and OnActive unpacks them in that same
 * order for Show. A tap on a chest travels the other way, as an event to UIChartsView with the
 * place and the chest's position.
 */
#include "game/screens/events/ranked/ChartScroll.h"

#include "engine/ui/ScrollRect.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/screens/events/ranked/UIChartsView.h"

namespace HotFix {
namespace {

Ref<ChartsActivity> TheCharts() {
    return GlobalMgr::ActivityMgr().GetActivity<ChartsActivity>();
}

}  // namespace

ChartItem::ChartItem()
    : RankRow({.Backdrop = "ItemBG",
               .Place = "RankText",
               .Medal = "RankImg",
               .MedalPlace = "RankImg/Text",
               .Name = "NameText",
               .Score = "ScoreBG/ScoreText",
               .Chest = "RewardBtn"}) {}

void ChartItem::OnActive(const Args& args) {
    // Index counts from 0 and places from 1, so the row at index 0 shows place 1.
    Show(args.Get<ChartType>(0), Index + 1, args.Get<ChartItemInfo>(1));
}

void ChartItem::Show(ChartType type, int place, const ChartItemInfo& entry) {
    ShowEntry({place, entry.Name, entry.Score, entry.IsUser});
    // Overwrites the plain number that ShowEntry has just set: with 50 listed places, place 51
    // reads "50+".
    if (place > ChartScroll::ListedPlaces()) _place->SetText(Format("{0}+", ChartScroll::ListedPlaces()));
    if (type != ChartType::Weekly || !TheCharts()->GetRankReward(place)) return HideChest();
    ShowChest(place, {this, &ChartItem::AskForPreview, place});
}

void ChartItem::AskForPreview(int place) {
    const ChartRewardInfo request{place, _chest->GetNode()->Position()};
    UIEvent::DispatchEvent<UIChartsView>(UIChartsView::UI_SHOW_REWARD, request);
}

int ChartScroll::ListedPlaces() {
    return Config().cfgTActivityConstant.RankPlayerNum;
}

void ChartScroll::LoadItemsByType(ChartType type) {
    std::vector<ChartItemInfo> board = TheCharts()->GetSortListByType(type);
    const int count = std::min(static_cast<int>(board.size()), ListedPlaces());
    // The board moves into the callback, which may be asked for rows long after this method has
    // returned. Its size has to be read before that move.
    Fill(count, _chartItemView, [type, board = std::move(board)](int index) { return Args{type, board.at(index)}; });
}

void ChartScroll::ResetScroll() {
    // Stops a fling still under way, which would otherwise carry the list off the top again.
    GetComponent<ScrollRect>()->StopMovement();
    ScrollToItem(0);
}

}  // namespace HotFix
