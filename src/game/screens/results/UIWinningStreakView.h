/// Explains, from the booster picker, how many seconds each step of the winning streak adds to a level.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIWinningStreakView : public UIDialogView {
public:
    /// On the UI bus under this class, once the picker is back: it is to start the level.
    static constexpr auto UIWinningStreakPlayGame = "uiWinningStreakPlayGame";
    static constexpr int kSteps = 5;

    UIWinningStreakView() : UIDialogView("uiWinningStreak") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnPlay();
    void OnClose();

    Bound<Node> _uiWinningStreakNode{this, "Root/Content/uiWinningStreakNode"};
    Bound<Button> _uiBtnPlay{this, "Root/Content/uiBtnPlay"};
    Bound<Button> _uiBtnClose{this, "Root/Content/uiBtnClose"};
};

}  // namespace HotFix
