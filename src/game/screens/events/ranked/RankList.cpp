/*
 * Holds the drawing that the ranked lists share. RankRow binds the pieces of a row at the paths
 * its subclass gives and fills them through RankDisplay, while RankList decides which rows are
 * active. Rows are used again for other places, so the methods set both the shown and the hidden
 * state instead of relying on what was there.
 */
#include "game/screens/events/ranked/RankList.h"

#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UIRewardItemsBubbleView.h"

namespace HotFix {

void RankDisplay::ShowMedal(const Ref<Image>& medal, int place) {
    // Only the upper bound is tested, as places count from 1: place 2 gets the picture
    // ranking_img_medal_2, place 4 gets none.
    const bool hasMedal = place <= kLastMedalPlace;
    medal->GetNode()->SetActive(hasMedal);
    if (hasMedal) SetSprite(medal, Format("ranking_img_medal_{0}", place));
}

void RankDisplay::ShowChestIcon(const Ref<Image>& icon, int place) {
    constexpr std::array kIcons{"box_4_off", "box_3_off", "box_2_off", "box_1_off"};
    // The best place has the highest box number: place 1 takes box_4_off, place 3 box_2_off, and
    // place 4 or 90 box_1_off. kLastMedalPlace serves as the last index here, so the array needs
    // one icon more than there are medals.
    SetSprite(icon, kIcons[std::clamp(place - 1, 0, kLastMedalPlace)]);
}

void RankDisplay::ShowRewardBubble(const Ref<Node>& beside, float gap, const IntGrid& rewards) {
    UIRewardItemsBubbleView::Open({.BubbleToward = UIRewardItemsBubbleView::Toward::Left,
                                   .WorldPosition = beside->Position() - Vec3(gap, 0, 0),
                                   .RewardItems = rewards});
}

RankRow::RankRow(const Paths& paths)
    : _place(this, paths.Place),
      _medalPlace(this, paths.MedalPlace),
      _chest(this, paths.Chest),
      _backdrop(this, paths.Backdrop),
      _medal(this, paths.Medal),
      _name(this, paths.Name),
      _score(this, paths.Score) {}

void RankRow::ShowEntry(const RankEntry& entry) {
    SetSprite(_backdrop, entry.IsPlayer ? RankDisplay::kOwnRowFrame : "common_img_popupframe");
    RankDisplay::ShowMedal(_medal, entry.Place);
    const std::string place = std::to_string(entry.Place);
    _place->SetText(place);
    _medalPlace->SetText(place);
    _name->SetText(entry.Name);
    _score->SetText(std::to_string(entry.Score));
}

void RankRow::ShowChest(int place, Action<> onTap) {
    // Needed on a reused row, whose former place may have hidden the chest.
    _chest->GetNode()->SetActive(true);
    RankDisplay::ShowChestIcon(_chest->GetComponent<Image>(), place);
    _chest->onClick.Clear();
    _chest->onClick.Add(std::move(onTap));
}

void RankRow::HideChest() {
    _chest->onClick.Clear();
    _chest->GetNode()->SetActive(false);
}

void RankList::Fill(int count, const Ref<ListItemBase>& templateRow, Delegate<Args(int)> argumentsOf) {
    Reload(count, templateRow, [count, argumentsOf](const Ref<ListItemBase>& row) {
        // A row left over from a longer list can have an index at or above `count`. It is switched
        // off with empty Args, and argumentsOf is not called for it, because a caller may index
        // its data with that number.
        const bool isListed = row->Index < count;
        row->SetActive(isListed, isListed ? argumentsOf(row->Index) : Args());
    });
}

}  // namespace HotFix
