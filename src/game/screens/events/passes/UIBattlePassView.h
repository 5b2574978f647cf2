/// The star pass: its levels in one list, with the free and the premium rewards side by side. It replays every level
/// gained since it was last seen, one at a time, and only a level that has been replayed can be claimed from its row.
#pragma once

#include "engine/ui/Slider.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/screens/events/EventPageView.h"
#include "game/screens/events/passes/RewardTrack.h"

namespace HotFix {

class UIBattlePassView : public EventPageView {
public:
    UIBattlePassView() : EventPageView("uiBattlePass") {}

private:
    /// The free track and the premium one.
    enum class Side { Normal, Adv };

    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args&) override { Open(); }
    void OnClosed() override;

    Task<> Open();
    void RefreshNormalUI();
    void PaintRow(const Ref<Node>& row, int id);
    void PaintSide(const Ref<Node>& row, int id, Side side);
    PassRow::Prize PrizeOf(int id, Side side) const;
    static const IntGrid& RewardsOf(int id, Side side);
    static Ref<Node> NodeOf(const Ref<Node>& row, Side side);

    bool IsLevelUpPending() const;
    Task<> CheckUnlockNewLevel();
    void PlayItemUnlockAnim(int id);

    void Claim(int id, Side side);
    Task<> PopRewardItemsBubble(int id, Side side);
    void ShowDetail(int id, Side side);
    void OnClickCollectAll();
    void PopAllRewardItemsBubble();
    void ShowPremiumPass();
    void OnIapSuccess();
    void OnClickInfo();
    void OnClickClose();

    Bound<RewardTrack> _track{this, "Root/Content/ScrollView"};
    Bound<Node> _uiProgressStar{this, "Root/Content/ScrollView/Viewport/uiProgressStar"};
    Bound<Slider> _uiSlider{this, "Root/Content/Progress/uiSlider"};
    Bound<Text> _uiTxtProgress{this, "Root/Content/Progress/uiSlider/uiTxtProgress"};
    Bound<Text> _uiTxtLevel{this, "Root/Content/Progress/Image (1)/uiTxtLevel"};
    Bound<Button> _uiBtnCollectAll{this, "Root/Content/Bottom/uiBtnCollectAll"};
    Bound<Text> _collectAllText{this, "Root/Content/Bottom/uiBtnCollectAll/Text"};
    Bound<Node> _uiCollectAllRewards{this, "Root/Content/Bottom/uiBtnCollectAll/uiCollectAllRewards"};
    Bound<Node> _uiCollectAllItem{this, "Root/Content/Bottom/uiBtnCollectAll/uiCollectAllItem"};
    Bound<Button> _uiBtnPremiumPass{this, "Root/Content/Bottom/uiBtnPremiumPass"};
    Bound<Node> _uiBubbleArea{this, "Root/RewardBubble/uiBubbleArea"};
    Bound<Node> _uiBubbleItem{this, "Root/RewardBubble/uiBubbleItem"};
    Bound<Button> _uiBtnClose{this, "Root/SafeArea/uiBtnClose"};
    Bound<Button> _uiBtnInfo{this, "Root/SafeArea/uiBtnInfo"};
    Ref<BattlePassActivity> _activity;
};

}  // namespace HotFix
