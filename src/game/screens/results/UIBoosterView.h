/// Stands between the decision to play and the level: the player picks the boosters to take along and sees the winning
/// streak. `RuntimeUtils::OpenBooster` opens it, with a BoosterViewParam.
#pragma once

#include "game/contracts/LevelParams.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class BoosterItemView;

class UIBoosterView : public UIDialogView {
public:
    using BoosterViewParam = HotFix::BoosterViewParam;
    using BoosterDialogSource = HotFix::BoosterDialogSource;

    /// On the UI bus under this class: the player will not replay the level just lost.
    static constexpr auto BoosterExitGame = "onBoosterExitGame";

    UIBoosterView();
    ~UIBoosterView() override;
    void Dispose() override;

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args& args) override;
    void OnActive(const Args& args) override;

    Task<> Fill();
    Task<bool> BuildSlots();
    void ShowWinningStreak();
    void ShowDoubleCollect();
    void TickDoubleCollect(DateTime endTime);
    Task<> CheckGuides();

    void OnWinningStreakInfo();
    void OnPlay();
    void OnClose();

    Bound<Text> _uiTxtTitle{this, "Root/Content/uiBgTitle/uiTxtTitle"};
    Bound<Image> _uiWinningStreakItemIcon{this, "//uiWinningStreakItemIcon"};
    Bound<Button> _uiBtnWinningStreakInfo{this, "//uiBtnWinningStreakInfo"};
    Bound<Image> _uiWinningStreakSlider{this, "//uiWinningStreakSlider"};
    Bound<Node> _uiTxtWinningStreakUnlockTips{this, "//uiTxtWinningStreakUnlockTips"};
    Bound<Text> _uiTxtWinningStreakSlider{this, "//uiTxtWinningStreakSlider"};
    Bound<Node> _uiLockedNode{this, "//uiLockedNode"};
    Bound<Text> _uiTxtWinningStreakUnlock{this, "//uiTxtWinningStreakUnlock"};
    Bound<Node> _uiBoosterItemParent{this, "//uiBoosterItemParent"};
    Bound<Button> _uiBtnPlay{this, "Root/Content/uiBtnPlay"};
    Bound<Text> _uiTxtPlay{this, "//uiTxtPlay"};
    Bound<Node> _uiDoubleNode{this, "//uiDoubleNode"};
    Bound<Image> _uiDoubleIcon{this, "//uiDoubleIcon"};
    Bound<Text> _uiTxtDoubleCoolDown{this, "//uiTxtDoubleCoolDown"};
    Bound<Button> _uiBtnClose{this, "Root/Content/uiBtnClose"};

    BoosterViewParam _boosterData;
    std::vector<Ref<BoosterItemView>> _listBoosterItem;
    ViewTimer _doubleActivityTimer{this};
};

}  // namespace HotFix
