/// The revive offer of the level window. Its coin price rises with each revive of a play.
#pragma once

#include "game/screens/results/UICommonReviveView.h"

namespace HotFix {

class UIHeartReviveView : public UICommonReviveView {
private:
    int GetReviveCost() override;
    bool IsShowCoinReviveBtn() const override;
};

}  // namespace HotFix
