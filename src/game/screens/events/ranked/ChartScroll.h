/// The list of the charts page, which shows either board. A tap on a row's chest asks the page for a preview.
#pragma once

#include "game/managers/events/charts/ChartsActivity.h"
#include "game/screens/events/ranked/RankList.h"

namespace HotFix {

/// A row of the list, activated with the board's ChartType and its ChartItemInfo; or the player's own row beneath it.
class ChartItem : public RankRow {
public:
    ChartItem();
    Ref<ListItemBase> Clone(const Ref<Node>& instance) override { return Bind<ChartItem>(instance); }

    /// A place beyond the list reads as the list's size and a plus.
    void Show(ChartType type, int place, const ChartItemInfo& entry);
    /// Has the chest answer like a button, which the chests of the scrolling rows do not.
    void AnimateChestTaps() { UIBaseViewExtensions::AddClickAnimation(_chest); }

private:
    void OnActive(const Args& args) override;
    void AskForPreview(int place);
};

class ChartScroll : public RankList {
public:
    /// One less than a board has entries.
    static int ListedPlaces();

    void LoadItemsByType(ChartType type);
    void ResetScroll();

private:
    Bound<ChartItem> _chartItemView{this, "Viewport/ChartItem"};
};

}  // namespace HotFix
