/// One chest of the chain: what is in it, and the button that claims it for nothing, for an ad or for money. A chest
/// whose day has not come counts down to midnight instead.
#pragma once

#include "engine/anim/Animation.h"
#include "game/managers/events/chests/InfiniteRewardActivity.h"
#include "game/screens/Prelude.h"
#include "game/screens/shared/CountDownLabel.h"

namespace HotFix {

class UIRewardItemView : public UIBaseView {
public:
    /// On the UI bus under this class, with the slot: the player wants to see what is in its chest.
    static constexpr auto ON_CLICK_DETAIL = "ON_CLICK_DETAIL";

    void RefreshUI(Ref<InfiniteChest> chest);
    /// Every slot but the first is dark.
    void SetDark(bool dark);
    Task<> PlayDropLockAni();

    const InfiniteChest& Chest() const { return *_infiniteChest; }
    Vec3 DetailTransformPosition() const { return _detail->GetNode()->Position(); }

private:
    void ParseComponentExt() override;
    void ShowContents(const TInfiniteReward& row);
    void RunTimer();
    void OnClickClaim();
    void Buy();
    void OnPurchaseSucceed(const BaseEvent& event);
    void OnAdEnded(bool watched);
    void Claim();
    void AfterClaim();
    void OnClickDetail();

    Bound<Button> _btnClaim{this, "BtnClaim"};
    Bound<Node> _uiDark{this, "BtnClaim/uiDark"};
    Bound<Animation> _uiLock{this, "BtnClaim/uiLock"};
    Bound<Node> _uiVideo{this, "BtnClaim/uiVideo"};
    Bound<Text> _text{this, "BtnClaim/Text"};
    Bound<Node> _items{this, "Items"};
    Bound<Node> _chest{this, "Chest"};
    Bound<Image> _imgChest{this, "Chest/ImgChest"};
    Bound<Button> _detail{this, "Chest/Detail"};
    Bound<Node> _timer{this, "Timer"};
    Bound<Text> _timerText{this, "Timer/Text"};
    Ref<InfiniteRewardActivity> _chain;
    Ref<InfiniteChest> _infiniteChest;
    CountDownLabel _untilMidnight{this};
    bool _awaitsPurchase = false;
};

}  // namespace HotFix
