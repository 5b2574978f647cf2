/*
 * Runs the dialog for a lost play from the loss message to the player's answer. Refresh takes the
 * ReviveShowData, stacks the steps that giving up will take, fills the texts and then shows either
 * the free offer alone or the paid ones. An accepted offer ends in Revive, while taps on the close
 * button work down the stack to GiveUp. Whether the time ran out or the bar filled up decides
 * texts, buttons and rewards throughout. The banner ad is hidden and the coin bar pushed on
 * opening, and OnClosed undoes both.
 */
#include "game/screens/results/UICommonReviveView.h"

#include "engine/anim/Animator.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/ads/AdsUtils.h"
#include "game/player/models/BoosterDataModel.h"
#include "game/screens/economy/UIPremiumPassView.h"
#include "game/screens/economy/UIShopView.h"
#include "game/screens/economy/UISuccessfulView.h"
#include "game/screens/results/LevelDialogs.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UITopBannerView.h"
#include "shell/motion/AutoCompleteParam.h"

namespace HotFix {
namespace {

// Keys for LangMgr. The texts of kTextStreakAtStake and kTextPremiumAddsTime go through Format
// with one number, the streak and the seconds.
constexpr int kTextBarFull = 10324;
constexpr int kTextTimeUp = 10348;
constexpr int kTextBarFullDescription = 10720;
constexpr int kTextTimeUpDescription = 10721;
constexpr int kTextStreakAtStake = 10738;
constexpr int kTextPremiumClearsBar = 10744;
constexpr int kTextPremiumAddsTime = 10745;

// Used when the item table has no row for the revive item.
constexpr int kDefaultPrice = 300;

// Each pair shares its height, so a warning slides in purely sideways from 1500.
const Vec2 UIBoosterWinningStreakShowPos{0, 238}, UIBoosterWinningStreakHidePos{1500, 238};
const Vec2 UIHeartShowPos{0, 224}, UIHeartHidePos{1500, 224};

// The node is put at its start before the move, so a warning enters from the same place whatever
// position it had before. Duration and easing come from the shared tuning object.
void SlideIn(const Ref<Node>& warning, Vec2 from, Vec2 to) {
    const auto tuning = Shell::AutoCompleteParam::Instance();
    warning->SetActive(true);
    warning->SetAnchoredPosition(from);
    warning->AnchorMoveTo(to, Seconds(tuning->ReviveRetentionAnimationTime)).SetEase(tuning->ReviveRetentionAnimation);
}

}  // namespace

// ShowTerms calls this once for each Refresh. An override may also set Params.ItemID, which is the
// item OnCoinRevive charges for.
int UICommonReviveView::GetReviveCost() {
    return PriceOf(ItemID::Revive);
}

// A player who has never paid gets no coin button for the first revive of a play. From the second
// one on, with ReviveCount above 0, it is there for everyone.
bool UICommonReviveView::IsShowCoinReviveBtn() const {
    return Params.ReviveCount > 0 || DB::User().IsPayUser;
}

int UICommonReviveView::PriceOf(ItemID revive) {
    const TItemList* row = Config().cfgTItemList.Find(ToInt(revive));
    return row ? row->CostNum : kDefaultPrice;
}

void UICommonReviveView::ParseComponentExt() {
    // The free button needs no payment step, so it is bound straight to Revive. The coin and video
    // buttons exist twice, once for a full bar and once for a time-out, and each pair shares its
    // handler.
    AddClickEvent(_uiBtnFreeRevive, {this, &UICommonReviveView::Revive, Constant::ReviveType::Free});
    AddClickEvent(_uiBtnCoinRevive, &UICommonReviveView::OnCoinRevive);
    AddClickEvent(_uiBtnCoinAddTime, &UICommonReviveView::OnCoinRevive);
    AddClickEvent(_uiBtnAdRevive, &UICommonReviveView::OnVideoRevive);
    AddClickEvent(_uiBtnAdAddTime, &UICommonReviveView::OnVideoRevive);
    AddClickEvent(_uiBtnActivate, &UICommonReviveView::OnActivatePremium);
    AddClickEvent(_uiBtnClose, &UICommonReviveView::OnClose);
    UITopBannerView::I()->Push({ETopBannerItem::Coin});
}

void UICommonReviveView::RegisterUIEvent() {
    Listen(UIEvent::Dispatcher(), UIEvent::ContactEventName<UIPremiumPassView>(UIPremiumPassView::ON_IAP_SUCCESS),
           {this, &UICommonReviveView::OnPremiumBought});
}

void UICommonReviveView::Refresh(const Args& args) {
    AdsUtils::I().HideBanner();
    Params = args.Get<ReviveShowData>(0);
    // Used as a stack, with the final step at the bottom. With a running streak the first tap
    // warns of the streak, the second of the heart and the third gives up; without one, two taps
    // are enough.
    _closeStepStatus = {CloseReviveStep::ReallyClose, CloseReviveStep::MissHeart};
    if (BoosterDataModel::Instance().WinningStreakUnlock() && DB::DBBoosterData().WinningStreak > 0) {
        _closeStepStatus.push_back(CloseReviveStep::BoosterWinningStreak);
    }
    ShowCloseButtonLater();
    ShowLoss();
    ShowTerms();
    _uiContentNode->GetComponent<Animator>()->Play(LevelDialogs::kOpeningState);

    const std::vector<Ref<Node>> offers = _uiButtons->Children();
    // Everything starts hidden, because the offer methods below mostly switch on just what
    // applies.
    for (const auto& offer : offers) offer->SetActive(false);
    // Up to and including this level the free revive stands alone: no premium panel is set up and
    // no purchase is waited for.
    if (Params.Level <= Config().cfgTConstant.FreeReviveUnlockLevel) return ShowFreeOffer();
    ShowPaidOffers();
    ShowPremiumOffer();
    AwaitPurchaseAfterOpening();
}

void UICommonReviveView::OnClosed() {
    UIDialogView::OnClosed();
    AdsUtils::I().ShowBanner();
    UITopBannerView::I()->Pop();
}

// Refresh does not wait for this, so the rest of the dialog is filled while the button stays away
// for its first second. The alpha is cleared after activation so that the fade starts from
// nothing.
Task<> UICommonReviveView::ShowCloseButtonLater() {
    co_await WhileAlive(this);
    const Ref<Node> close = _uiBtnClose->GetNode();
    close->SetActive(false);
    co_await Delay(1s);
    close->SetActive(true);
    close->GetOrAddComponent<CanvasGroup>()->alpha = 0;
    close->FadeTo(1, 400ms);
}

void UICommonReviveView::ShowLoss() {
    // Both warnings are put away here, as WarnOfWinningStreak and WarnOfHeart show them in place
    // of the failed node.
    _uiFailedNode->SetActive(true);
    _uiWinningStreakNode->SetActive(false);
    _uiMissHeartNode->SetActive(false);
    _uiTxtHint->SetText(LangMgr::GetTxt(IsTimeOut() ? kTextTimeUp : kTextBarFull));
    _uiTxtFailedDes->SetText(LangMgr::GetTxt(IsTimeOut() ? kTextTimeUpDescription : kTextBarFullDescription));
    _uiFailedNode->Require("uiBarFull")->SetActive(!IsTimeOut());
    _uiFailedNode->Require("uiTimeUp")->SetActive(IsTimeOut());

    // Both numbers must be nonzero. With 5 balloons and 0 stars the tally stays hidden and both
    // texts are empty.
    const bool hasProgress = Params.StarNum != 0 && Params.DeleteBalloonCount != 0;
    _uiFailedNode->Require("uiTally")->SetActive(hasProgress);
    _uiTxtMissBalloon->SetText(hasProgress ? Format("x{0}", Params.DeleteBalloonCount) : "");
    _uiTxtMissStars->SetText(hasProgress ? Format("x{0}", Params.StarNum) : "");
}

void UICommonReviveView::ShowTerms() {
    const std::string price = std::to_string(GetReviveCost());
    // Both coin buttons get the price; ShowPaidOffers decides later which of them is seen.
    _uiBtnCoinRevive->GetNode()->Find<Text>("uiTxtValue")->SetText(price);
    _uiBtnCoinAddTime->GetNode()->Find<Text>("uiTxtValue")->SetText(price);
    const std::string freeze = Format("{0}s", Params.ReviveFreezeTime);
    _uiAdFreezeTime->SetText(freeze);
    _uiCoinFreezeTime->SetText(freeze);
}

// One button serves both kinds of loss, and only its inner label node changes.
void UICommonReviveView::ShowFreeOffer() {
    const Ref<Node> button = _uiBtnFreeRevive->GetNode();
    button->SetActive(true);
    button->Require("Time")->SetActive(IsTimeOut());
    button->Require("uiTxt")->SetActive(!IsTimeOut());
    _uiAdFreezeNode->SetActive(false);
}

void UICommonReviveView::ShowPaidOffers() {
    _uiAdFreezeNode->SetActive(true);
    _uiBtnAdRevive->GetNode()->SetActive(!IsTimeOut() && !RuntimeUtils::PayUserNoRV());
    _uiBtnAdAddTime->GetNode()->SetActive(IsTimeOut());
    (IsTimeOut() ? _uiBtnCoinAddTime : _uiBtnCoinRevive)->GetNode()->SetActive(IsShowCoinReviveBtn());
}

void UICommonReviveView::ShowPremiumOffer() {
    const auto battlePass = GlobalMgr::ActivityMgr().GetActivity<BattlePassActivity>();
    // The pass is offered only to a player who has joined a present battle pass and does not own
    // its premium part yet.
    if (!battlePass || !battlePass->IsJoin() || BattlePassActivity::IsBuyPremium()) return;
    _uiGiftBundles->SetActive(true);
    const Ref<Node> panel = _uiGiftBundles->Require("uiBattlePass");
    for (const char* path : {"Rewards/uiClock", "AddClock"}) panel->Require(path)->SetActive(IsTimeOut());
    for (const char* path : {"Rewards/uiCyclone", "AddCyclone"}) panel->Require(path)->SetActive(!IsTimeOut());
    // Both texts are filled, though the loops above leave just one of them active.
    panel->Find<Text>("AddClock")
        ->SetText(Format(LangMgr::GetTxt(kTextPremiumAddsTime), UIPremiumPassView::kReviveSeconds));
    panel->Find<Text>("AddCyclone")->SetText(LangMgr::GetTxt(kTextPremiumClearsBar));
}

// Listening starts only after the opening animation has been stopped, so a success dialog that
// closes earlier does not reach OnPurchaseSuccessClosed.
Task<> UICommonReviveView::AwaitPurchaseAfterOpening() {
    co_await WhileAlive(this);
    co_await LevelDialogs::StopAnimatorAfterOpening(_uiContentNode);
    Listen(Global::Dispatcher(), UISuccessfulView::EVENT_CLOSE, {this, &UICommonReviveView::OnPurchaseSuccessClosed});
}

void UICommonReviveView::OnCoinRevive() {
    // When this returns false nothing is dispatched and the dialog stays open, so the player can
    // tap again.
    if (UIShopView::PayOrOpen(PriceOf(Params.ItemID), Params.Level, ItemPlacement::buyrevive)) {
        Revive(Constant::ReviveType::Coin);
    }
}

Task<> UICommonReviveView::OnVideoRevive() {
    if (co_await AdsUtils::I().ShowRewardAdsAsync(Params.ReviveAdName, Params.Level)) {
        Revive(Constant::ReviveType::Video);
    }
}

void UICommonReviveView::OnActivatePremium() {
    UIPremiumPassView::Open({UIPremiumPassView::Param{.IsFromRevive = true, .IsReturnAllBalloon = !IsTimeOut()}});
}

// Only takes note of the purchase. The revive itself waits until the success dialog has closed.
// Extra seconds are noted just for a time-out, so after a full bar _addTime stays 0.
void UICommonReviveView::OnPremiumBought() {
    _buySucc = true;
    if (IsTimeOut()) _addTime = UIPremiumPassView::kReviveSeconds;
}

void UICommonReviveView::OnPurchaseSuccessClosed() {
    // The event also arrives when a success dialog for something else closes. Without the flag
    // that would revive the player for free.
    if (_buySucc) Revive(Constant::ReviveType::Iap);
}

void UICommonReviveView::Revive(Constant::ReviveType pass) {
    if (IsClosing()) return;  // A video can end after the offer was answered otherwise.
    UIDialogManager::Instance().Close(this);
    UIEvent::DispatchEvent<UICommonReviveView>(EventNameOnReviveGame,
                                               ReviveResult::Create(Params, pass, _addTime, false));
}

void UICommonReviveView::OnClose() {
    // The stack is empty once GiveUp has run. A further tap while the dialog closes must stop
    // here, because back() on an empty vector is undefined.
    if (_closeStepStatus.empty()) return;
    const CloseReviveStep step = _closeStepStatus.back();
    _closeStepStatus.pop_back();
    switch (step) {
        case CloseReviveStep::BoosterWinningStreak: return WarnOfWinningStreak();
        case CloseReviveStep::MissHeart: return WarnOfHeart();
        case CloseReviveStep::ReallyClose: return GiveUp();
    }
}

void UICommonReviveView::WarnOfWinningStreak() {
    const int streak = DB::DBBoosterData().WinningStreak;
    _uiFailedNode->SetActive(false);
    _uiTxtWinningStreak->SetText(Format(LangMgr::GetTxt(kTextStreakAtStake), streak));
    SlideIn(_uiWinningStreakNode, UIBoosterWinningStreakHidePos, UIBoosterWinningStreakShowPos);

    // At expects a row for the streak's item, unlike PriceOf, which copes with a missing one. Its
    // EffectParam is shown as seconds, so 10 reads "+10s".
    const TItemList& reward = Config().cfgTItemList.At(BoosterDataModel::Instance().GetWinningStreakItem(streak));
    _uiTxtWinningAddTime->SetText(Format("+{0}s", reward.EffectParam));
    SetSprite(_uiWinningStreakIcon, reward.Icon);
}

// The streak warning may or may not have come first, so both possible predecessors are hidden.
void UICommonReviveView::WarnOfHeart() {
    _uiFailedNode->SetActive(false);
    _uiWinningStreakNode->SetActive(false);
    SlideIn(_uiMissHeartNode, UIHeartHidePos, UIHeartShowPos);
}

void UICommonReviveView::GiveUp() {
    UIDialogManager::Instance().Close(this);
    UIEvent::DispatchEvent<UICommonReviveView>(ExitRevive);

    const int mainLevel = DB::User().Level;
    const bool isChallenge = Params.LevelType == LevelType::Challenge;
    // A challenge is reported under its own level, any other play under the player's main level.
    // The ad and the booster dialog below use the main level in both cases.
    LevelDialogs::ReportLostHeart(ItemPlacement::level_failed, isChallenge ? Params.Level : mainLevel);
    AdsUtils::I().ShowInterstitialAds(AdPlacement::ad_level_failed, Constant::MiniGameType::Skyburst, mainLevel);
    RuntimeUtils::OpenBooster(mainLevel, Params.LevelType, BoosterDialogSource::Revive);
}

}  // namespace HotFix
