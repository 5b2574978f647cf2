/*
 * Fills a reward panel by cloning an item template for each entry into the place for its kind.
 * Show clears the old views, sorts the entries, hides lines left empty and starts SettleLayout,
 * which rebuilds the layout later without holding up the caller.
 */
#include "game/screens/economy/BundleRewardsView.h"

#include "engine/ui/Layout.h"
#include "game/screens/shared/UIItemView.h"

namespace HotFix {
namespace {

constexpr int kItemsInFirstLine = 2;

/// The line of `group` for its next item. The lines are named after their group.
Ref<Node> NextLine(const Ref<Node>& group, int& placed) {
    // The count rises with each call: items one and two see 0 and 1 and go to line "0", while the
    // third sees 2 and goes to line "1", as do all after it.
    return group->Require(group->Name() + (placed++ < kItemsInFirstLine ? "0" : "1"));
}

/// What stays empty makes room, so that the rest is centred.
void HideEmptyLines(const Ref<Node>& group, int placed) {
    group->SetActive(placed > 0);
    // Exactly two items still fit the first line, so the second shows only from three on.
    group->Require(group->Name() + "1")->SetActive(placed > kItemsInFirstLine);
}

}  // namespace

void BundleRewardsView::Show(const IntGrid& items) {
    RecycleRewardItemView();
    int gameItems = 0, buffItems = 0;
    for (const IntList& item : items) {
        // An entry is a pair of item id and count; a count of zero gets no view.
        if (item.at(1) == 0) continue;
        switch (ToItem(item.at(0))) {
            using enum Constant::ItemID;
            case Coin: Add(_uiCoinItem, _uiCoinReward, item); break;
            case Hint:
            case Undo:
            case Shuffle:
            case Freeze: Add(_uiItem, NextLine(_uiGameItemReward, gameItems), item); break;
            case Rocket:
            case Hourglass:
            case HeartInfinite: Add(_uiItem, NextLine(_uiBuffItemReward, buffItems), item); break;
            default: break;
        }
    }
    HideEmptyLines(_uiGameItemReward, gameItems);
    HideEmptyLines(_uiBuffItemReward, buffItems);
    SettleLayout();
}

void BundleRewardsView::Add(const Ref<Node>& itemTemplate, const Ref<Node>& parent, const IntList& item) {
    const Ref<UIItemView> view = Bind<UIItemView>(itemTemplate->Clone(parent));
    view->SetActive(true, {item.at(0), item.at(1)});
    _itemViews.push_back(view);
}

void BundleRewardsView::RecycleRewardItemView() {
    for (const Ref<UIBaseView>& view : std::exchange(_itemViews, {})) Destroy(view);
}

Task<> BundleRewardsView::SettleLayout() {
    // The wait is tied to this view, so the rebuild does not touch a view destroyed in the
    // meantime.
    co_await WhileAlive(this);
    co_await DelayFrames(2);
    Layout::Rebuild(_uiGameItemReward);
    Layout::Rebuild(_uiBuffItemReward);
}

}  // namespace HotFix
