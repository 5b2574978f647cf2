/// Lays out the goods of an offer's store row by kind: coins, boosters for use in a level, and the rest. It is bound to
/// the node that holds the item templates and the places for them.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class BundleRewardsView : public UIBaseView {
public:
    /// Replaces what was shown before.
    void Show(const IntGrid& items);

private:
    void Add(const Ref<Node>& itemTemplate, const Ref<Node>& parent, const IntList& item);
    void RecycleRewardItemView();
    Task<> SettleLayout();

    Bound<Node> _uiItem{this, "uiItem"};
    Bound<Node> _uiCoinItem{this, "uiCoinItem"};
    Bound<Node> _uiCoinReward{this, "uiCoinReward"};
    Bound<Node> _uiGameItemReward{this, "uiGameItemReward"};
    Bound<Node> _uiBuffItemReward{this, "uiBuffItemReward"};
    std::vector<Ref<UIBaseView>> _itemViews;
};

}  // namespace HotFix
