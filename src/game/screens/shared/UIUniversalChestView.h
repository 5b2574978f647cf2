/// The one dialog that hands out a chest: it flies in, opens and shows its rewards, the player claims them with or
/// without a coin bonus, and the dialog credits them and closes. It is an overlay, outside the dialog queue.
#pragma once

#include "game/screens/Prelude.h"
#include "game/screens/shared/UIUniversalChestParam.h"

namespace HotFix {

class ChestStage;
class DoubleBarView;

class UIUniversalChestView : public UIDialogView {
public:
    /// On the UI bus under this class, with Args {EChestType, whether it was claimed}.
    static constexpr auto EVENT_ONOPENBOX = "OnOpenBox";

    UIUniversalChestView();
    ~UIUniversalChestView() override;
    /// Loads the dialog and the chest ahead of time, for a chest that opens in the middle of play.
    static void Preload(EChestType type);
    /// Creates the dialog on the middle layer and shows it.
    static Ref<UIUniversalChestView> Open(const UIUniversalChestParam& param);

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    Task<> Run();
    void CloseSelf();
    void Announce(bool claimed) const;

    // Opening.
    Task<> WaitForOpening();
    Task<> RunCooldown();
    void RefreshBottom();
    Task<> OnClickOpen();
    Task<> OnClickClose();

    // Claiming.
    Task<> OfferClaim();
    void OnClickClaim();
    void OnClickDirectClaim();
    Task<> OnClickDoubleVideo();
    Task<> OnClickMultiTimes();
    /// Keeps the claim buttons out of use meanwhile, and for good when it was watched.
    Task<bool> WatchBonusVideo();
    Task<> ClaimWithBonus(int factor);
    void DismissBonusOffer(Seconds buttonFade);
    void CreditRewards();
    void SetClaimInteractable(bool interactable);
    void OnDoubleValueChanged(int factor);

    Bound<ChestStage> _stage;
    Bound<DoubleBarView> _doubleBarView;
    Bound<Node> _uiBottom{this, "Root/Content/uiBottom"};
    Bound<Button> _uiBtnOpen{this, "Root/Content/uiBottom/uiBtnOpen"};
    Bound<Node> _uiAdIcon{this, "Root/Content/uiBottom/uiBtnOpen/uiAdIcon"};
    Bound<Node> _uiTimer{this, "Root/Content/uiBottom/uiTimer"};
    Bound<Text> _uiTxtCountdown{this, "Root/Content/uiBottom/uiTimer/uiTxtCountdown"};
    Bound<Button> _uiBtnVideo{this, "Root/Content/uiBtnVideo"};
    Bound<Text> _uiTxtValue{this, "Root/Content/uiBtnVideo/uiRewards/uiTxtValue"};
    Bound<Button> _uiBtnMultiTimes{this, "Root/Content/uiBtnMultiTimes"};
    Bound<Button> _uiBtnClaim{this, "Root/Content/uiBtnClaim"};
    Bound<Button> _uiBtnTapClaim{this, "Root/Content/uiBtnTapClaim"};
    Bound<Button> _uiBtnDirectClaim{this, "Root/Content/uiBtnDirectClaim"};
    Bound<Button> _uiBtnClose{this, "Root/SafeArea/uiBtnClose"};

    UIUniversalChestParam _data;
    IntGrid _rewards;
    int _rewardCoinNum = 0;  // of the last coin row, which is what a bonus multiplies
    int _bonusFactor = 1;    // paid with the rewards, so that a kill during its animation pays neither twice
    Signal<> _tcsOpenedChest{this};
    Signal<> _tcsClickClaim{this};
};

}  // namespace HotFix
