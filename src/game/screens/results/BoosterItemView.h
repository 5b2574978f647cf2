/// One slot of the booster picker, activated with {const BoosterItemData*}. A tap selects the booster, buying one first
/// when none is owned, and the choice is remembered for later levels.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class BoosterItemData;

class BoosterItemView : public UIBaseView {
public:
    enum class BoosterItemStatus { Unknown, Locked, Limit, NeedBuy, Normal };

    /// The alpha of the icon of anything that is still locked.
    static constexpr float kLockedAlpha = 0.3f;
    static constexpr auto kTimeFormat = "hh:mm:ss";

    /// The item to take into the level, or 0. A booster in its free time always goes along.
    int BoosterId() const;
    /// Looks at the stock again if it was empty, as it may not be after a visit to the shop.
    void Restock();
    void Dispose() override;

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;

    void ShowState();
    void ShowLocked();
    void ShowLimit();
    void TickLimit();
    void ShowPrice();
    void ShowStock();
    void Select(bool isSelected);
    void OnClick();
    bool Buy();

    Bound<Image> _uiIconBooster{this, "uiIconBooster"};
    Bound<Node> _uiSelected{this, "uiSelected"};
    Bound<Node> _uiLockObj{this, "uiLockObj"};
    Bound<Text> _uiTxtUnlock{this, "uiLockObj/uiTxtUnlock"};
    Bound<Node> _uiCountNode{this, "uiCountNode"};
    Bound<Text> _uiTxtCount{this, "uiCountNode/uiTxtCount"};
    Bound<Node> _uiBuyNode{this, "uiBuyNode"};
    Bound<Text> _uiTxtCost{this, "uiBuyNode/uiTxtCost"};
    Bound<Node> _uiLimitNode{this, "uiLimitNode"};
    Bound<Text> _uiTxtCoolDown{this, "uiLimitNode/uiTxtCoolDown"};

    const BoosterItemData* _boosterItemData = nullptr;
    BoosterItemStatus _status = BoosterItemStatus::Unknown;
    bool _isSelected = false;
    ViewTimer _coolDownTimer{this};
};

}  // namespace HotFix
