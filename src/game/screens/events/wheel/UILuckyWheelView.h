/// The lucky wheel. A spin is free after enough wins and costs an ad otherwise; within one opening each slot can be won
/// once. The dialog cannot be left from the start of a spin until its prize has landed.
#pragma once

#include "engine/anim/Animator.h"
#include "game/player/models/ItemData.h"
#include "game/screens/Prelude.h"
#include "game/screens/events/wheel/WheelSpin.h"

namespace HotFix {

class UILuckyWheelView : public UIDialogView {
public:
    UILuckyWheelView() : UIDialogView("uiLuckyWheel") {}

private:
    class LuckyWheelRewardItem : public UIBaseView {
    public:
        void MarkWon();

        Ref<ItemData> Data;
        Bound<Image> Icon{this, "Icon"};

    private:
        void OnActive(const Args& args) override;

        Bound<Text> _count{this, "Count"};
        Bound<Node> _uiGetFlag{this, "uiGetFlag"};
        Bound<Node> _uiEffect{this, "uiEffect"};
    };

    void ParseComponentExt() override;
    void OnActive(const Args&) override;

    void RefreshTexts();
    void SetClaimEnabled(bool enabled);
    void SetCloseEnabled(bool enabled);
    void HideReward();
    void CloseSelf() { UIDialogManager::Instance().Close(this); }
    Task<> OnClickClaim();
    Task<> Spin();
    Task<> ShowReward(Ref<LuckyWheelRewardItem> slot);
    void OnColliderArrow();

    Bound<LuckyWheelConfig> _config{this, "."};
    Bound<Animator> _lights{this, "Root"};
    Bound<Text> _uiDescTxt{this, "Root/Content/uiTitleTxt/uiDescTxt"};
    Bound<Node> _uiWheelBoard{this, "Root/Content/uiWheel/uiWheelBoard"};
    Bound<Node> _uiArrow{this, "Root/Content/uiArrow"};
    Bound<CanvasGroup> _uiTxtRewardDesc{this, "Root/Content/uiReward/uiTxtRewardDesc"};
    Bound<CanvasGroup> _uiTxtRewardCount{this, "Root/Content/uiReward/uiTxtRewardCount"};
    Bound<Image> _uiRewardIcon{this, "Root/Content/uiReward/uiRewardIcon"};
    Bound<Button> _uiBtnClaim{this, "Root/Content/uiBtnClaim"};
    Bound<Node> _uiImgAdIcon{this, "Root/Content/uiBtnClaim/uiClaimNode/uiImgAdIcon"};
    Bound<Text> _uiTxtClaim{this, "Root/Content/uiBtnClaim/uiClaimNode/uiTxtClaim"};
    Bound<Button> _uiBtnClose{this, "SafeArea/uiBtnClose"};

    std::vector<Ref<LuckyWheelRewardItem>> _slots;
    bool _isSpinning = false;
    Tween _arrowKick;
};

}  // namespace HotFix
