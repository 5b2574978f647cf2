/// Offers to go on with a lost play: free in the first levels, later for coins, a video or the premium pass. Giving up
/// takes a tap for each thing that it costs. It is opened with a ReviveShowData and sends exactly one of its two
/// events, after it has closed.
#pragma once

#include "game/contracts/Revive.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UICommonReviveView : public UIDialogView {
public:
    // On the UI bus, under this class.
    static constexpr auto EventNameOnReviveGame = "OnReviveEvent";  // ReviveResult
    static constexpr auto ExitRevive = "exitReviveView";

    UICommonReviveView() : UIDialogView("uiCommonRevive") {}

protected:
    virtual int GetReviveCost();
    virtual bool IsShowCoinReviveBtn() const;
    static int PriceOf(ItemID revive);

    ReviveShowData Params;

private:
    enum class CloseReviveStep { BoosterWinningStreak, MissHeart, ReallyClose };

    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args& args) override;
    void OnClosed() override;

    bool IsTimeOut() const { return Params.ReviveType == ReviveType::TimeRunOut; }
    void ShowLoss();
    void ShowTerms();
    Task<> ShowCloseButtonLater();
    void ShowFreeOffer();
    void ShowPaidOffers();
    void ShowPremiumOffer();
    Task<> AwaitPurchaseAfterOpening();

    void OnCoinRevive();
    Task<> OnVideoRevive();
    void OnActivatePremium();
    void OnPremiumBought();
    void OnPurchaseSuccessClosed();
    void Revive(Constant::ReviveType pass);

    void OnClose();
    void WarnOfWinningStreak();
    void WarnOfHeart();
    void GiveUp();

    Bound<Text> _uiTxtHint{this, "Root/Content/uiSpriteHint/uiTxt"};
    Bound<Node> _uiFailedNode{this, "Root/Content/uiFailedNode"};
    Bound<Text> _uiTxtFailedDes{this, "//uiTxtFailedDes"};
    Bound<Text> _uiTxtMissBalloon{this, "//uiTxtMissBalloon"};
    Bound<Text> _uiTxtMissStars{this, "//uiTxtMissStars"};
    Bound<Node> _uiWinningStreakNode{this, "Root/Content/uiWinningStreakNode"};
    Bound<Image> _uiWinningStreakIcon{this, "//uiWinningStreakIcon"};
    Bound<Text> _uiTxtWinningStreak{this, "//uiTxtWinningStreak"};
    Bound<Text> _uiTxtWinningAddTime{this, "//uiTxtWinningAddTime"};
    Bound<Node> _uiMissHeartNode{this, "Root/Content/uiMissHeartNode"};
    Bound<Node> _uiButtons{this, "Root/Content/uiButtons"};
    Bound<Button> _uiBtnFreeRevive{this, "//uiBtnFreeRevive"};
    Bound<Button> _uiBtnCoinRevive{this, "//uiBtnCoinRevive"};
    Bound<Button> _uiBtnAdRevive{this, "//uiBtnAdRevive"};
    Bound<Button> _uiBtnCoinAddTime{this, "//uiBtnCoinAddTime"};
    Bound<Button> _uiBtnAdAddTime{this, "//uiBtnAdAddTime"};
    Bound<Node> _uiAdFreezeNode{this, "//uiAdFreezeNode"};
    Bound<Text> _uiAdFreezeTime{this, "//uiAdFreezeTime"};
    Bound<Text> _uiCoinFreezeTime{this, "//uiCoinFreezeTime"};
    Bound<Node> _uiGiftBundles{this, "//uiGiftBundles"};
    Bound<Button> _uiBtnActivate{this, "//uiBtnActivate"};
    Bound<Button> _uiBtnClose{this, "Root/SafeArea/uiBtnClose"};

    std::vector<CloseReviveStep> _closeStepStatus;  // the next step is the last
    int _addTime = 0;
    bool _buySucc = false;
};

}  // namespace HotFix
