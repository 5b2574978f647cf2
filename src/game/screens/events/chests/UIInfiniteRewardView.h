/// The trail of chests: the one that can be claimed now and the five after it. A claim moves them all up by one place,
/// and only then unlocks the next. The page closes by itself when the event's time has run out.
#pragma once

#include "game/screens/events/EventPageView.h"
#include "game/screens/events/chests/UIRewardItemView.h"

namespace HotFix {

class UIInfiniteRewardView : public EventPageView {
public:
    /// The event's name in analytics.
    static constexpr auto kEventName = "infinite_reward";

    UIInfiniteRewardView() : EventPageView("uiInfiniteReward") {}

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args&) override { Open(); }
    void OnClosed() override;

    Task<> Open();
    Vec3 PlaceOf(int index) const { return _uiItemsPos->Child(index)->Position(); }
    Ref<Node> AddSlot(const Ref<InfiniteChest>& chest, Vec3 position);
    void RunTimer();
    void ActiveFirstChest();
    void CheckEnd();
    void ShowPath();

    Task<> OnClaimChestHandler(Ref<InfiniteChest> chest);
    void MoveUp(int index);
    void BringInNextChest();
    Task<> ShowRewardBubble(Ref<InfiniteChest> chest);
    void OnClickChestDetail(const BaseEvent& event);
    void OnClickBubbleMask() { _rewardDetailContent->SetActive(false); }

    Bound<Text> _uiTxtCountDown{this, "Root/Content/Theme/Timer/TimeBG/uiTxtCountDown"};
    Bound<Button> _uButtonClose{this, "Root/Content/BannerBg/UButton_Close"};
    Bound<Node> _uiRewards{this, "Root/Content/uiRewards"};
    Bound<Node> _uiItemsPos{this, "Root/Content/uiRewards/uiItemsPos"};
    Bound<Node> _uiPath{this, "Root/Content/uiRewards/uiPath"};
    Bound<Node> _uiTrailEnd{this, "Root/Content/uiRewards/uiTrailEnd"};
    Bound<Node> _uiItemsContainer{this, "Root/Content/uiRewards/uiItemsContainer"};
    Bound<Node> _slotTemplate{this, "Root/Content/UIRewardItem"};
    Bound<Node> _uiBubbleArea{this, "Root/Content/RewardBubble/uiBubbleArea"};
    Bound<Node> _uiBubbleItem{this, "Root/Content/RewardBubble/uiBubbleItem"};
    Bound<Node> _rewardDetailContent{this, "Root/Content/RewardDetailContent"};
    Bound<Button> _uiBtnRewardMask{this, "Root/Content/RewardDetailContent/uiBtnRewardMask"};
    Bound<Node> _uiTxtFinish{this, "Root/Content/uiTxtFinish"};
    Ref<InfiniteRewardActivity> _infiniteReward;
    std::vector<Ref<UIRewardItemView>> _rewardItemViewList;  // the current chest first
    CountDownLabel _timeLeft{this};
};

}  // namespace HotFix
