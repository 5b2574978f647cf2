/*
 * Takes a chest from its fly-in to the payout in one coroutine, Run. Click handlers do not move
 * the chest on directly: they set _tcsOpenedChest or _tcsClickClaim, and Run goes on from there. A
 * bonus only stores its factor in _bonusFactor before the claim signal, so that all crediting
 * happens in one place, CreditRewards. The close button leaves this path and closes the dialog
 * without crediting anything.
 */
#include "game/screens/shared/UIUniversalChestView.h"

#include "engine/anim/IdleMotion.h"
#include "engine/ui/Layout.h"
#include "framework/extensions/MotionExtend.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/screens/shared/ChestStage.h"
#include "game/screens/shared/DoubleBarView.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/Templates.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

constexpr int kTextGetMultiple = 10493;

/// Ends the motions by which a control draws the eye, and fades it out.
void Dismiss(const Ref<Node>& control, Seconds time) {
    for (const Ref<IdleMotion>& motion : control->GetComponentsInChildren<IdleMotion>()) motion->SetEnabled(false);
    // Only the alpha changes; a caller that needs the node gone must deactivate it afterwards.
    control->FadeTo(0, time);
}

}  // namespace

// ChestStage and DoubleBarView are only declared in the header, so their two bindings get their
// arguments here, unlike the others.
UIUniversalChestView::UIUniversalChestView()
    : UIDialogView("uiUniversalChest"), _stage(this, ""), _doubleBarView(this, "Root/Content/DoubleBar") {}

UIUniversalChestView::~UIUniversalChestView() = default;

void UIUniversalChestView::Preload(EChestType type) {
    PreloadTemplate("UI/UIDialog/uiUniversalChest");
    PreloadTemplate(ChestTemplate(type));
}

Ref<UIUniversalChestView> UIUniversalChestView::Open(const UIUniversalChestParam& param) {
    const auto view = Create<UIUniversalChestView>({param});
    view->Push()->Show();
    return view;
}

void UIUniversalChestView::ParseComponentExt() {
    AddClickEvent(_uiBtnOpen, &UIUniversalChestView::OnClickOpen);
    AddClickEvent(_uiBtnClaim, &UIUniversalChestView::OnClickClaim);
    AddClickEvent(_uiBtnTapClaim, &UIUniversalChestView::OnClickDirectClaim);
    AddClickEvent(_uiBtnDirectClaim, &UIUniversalChestView::OnClickDirectClaim);
    AddClickEvent(_uiBtnClose, &UIUniversalChestView::OnClickClose);
    AddClickEvent(_uiBtnVideo, &UIUniversalChestView::OnClickDoubleVideo);
    AddClickEvent(_uiBtnMultiTimes, &UIUniversalChestView::OnClickMultiTimes);
    _doubleBarView->AddValueChangeListener({this, &UIUniversalChestView::OnDoubleValueChanged});
    // The callbacks hold their callers, who may hold this dialog.
    WhenDestroyed([this] { _data = {}; });
}

void UIUniversalChestView::Refresh(const Args& args) {
    const auto param = args.Find<UIUniversalChestParam>(0);
    if (!param) return CloseSelf();
    // The dialog works on its own copy: it counts CooldownTime down and empties the claim callback
    // once used.
    _data = *param;
    _rewards = ZipRewards(_data.RewardItemIds, _data.RewardItemNums);
    for (const IntList& reward : _rewards) {
        if (ToItem(reward[0]) == ItemID::Coin) _rewardCoinNum = reward[1];
    }

    _uiTimer->SetActive(_data.CooldownTime > 0);
    // The countdown starts before Run, so the time spent flying in already counts.
    if (_data.CooldownTime > 0) RunCooldown();
    if (!_data.IsShowMask) _uiMask->SetColor(Color(0));
    _stage->Prepare(_data.ChestType);
    Run();
}

Task<> UIUniversalChestView::Run() {
    co_await WhileAlive(this);
    co_await NextFrame();
    co_await _stage->FlyIn(_data.BeforeFlyInPosition, _data.BeforeFlyInScale);
    co_await WaitForOpening();
    co_await _stage->Open(_rewards);

    OfferClaim();
    co_await _tcsClickClaim;
    // Locks every claim control before paying, so that no further click or video can start while
    // the stage is cleared.
    SetClaimInteractable(false);
    // Credits before the closing animation, so the payout does not depend on the dialog living
    // through it.
    CreditRewards();

    co_await _stage->Clear();
    const bool hasCoins = std::ranges::count(_data.RewardItemIds, ToInt(ItemID::Coin)) > 0;
    // After a direct claim the coins may be on their way already. Then no credit is pending and
    // this request flies nothing.
    if (_data.FlyCoin && hasCoins) UITopBannerView::FlyItem(ItemID::Coin);
    Announce(true);
    CloseSelf();
}

void UIUniversalChestView::CloseSelf() {
    // Copied first, because closing can destroy the dialog, and its destruction empties _data
    // along with this callback.
    const Action<> onClosed = _data.CallBack_OnClosed;
    MotionUtils::StopAllMotions(Root);
    Close();
    onClosed();
}

// Must run before CloseSelf, since it reads the chest type from _data.
void UIUniversalChestView::Announce(bool claimed) const {
    UIEvent::DispatchEvent<UIUniversalChestView>(EVENT_ONOPENBOX, Args{_data.ChestType, claimed});
}

Task<> UIUniversalChestView::WaitForOpening() {
    co_await WhileAlive(this);
    // An automatic opening reports success at once and skips the button, the countdown and the
    // video.
    if (_data.IsAutoOpen) co_return _data.CallBack_OnOpenSuccess();

    co_await Delay(_stage->Config().ShowOpenBtnDelay);
    _uiBottom->SetActive(true);
    _uiAdIcon->SetActive(_data.CooldownTime > 0 || _data.IsAdReward);
    _uiBtnClose->GetNode()->SetActive(!_data.IsForceOpen);
    // The close button never sets this signal, so a chest closed here is neither opened nor
    // credited.
    co_await _tcsOpenedChest;

    _data.CallBack_OnOpenSuccess();
    const Seconds fade = _stage->Config().OpenBtnFadeOutTime;
    Dismiss(_uiBtnClose->GetNode(), fade);
    Dismiss(_uiBottom, fade);
    co_await Delay(fade);
    _uiBtnClose->GetNode()->SetActive(false);
    _uiBottom->SetActive(false);
}

Task<> UIUniversalChestView::RunCooldown() {
    constexpr int64_t kSecond = 1000;
    co_await WhileAlive(this);
    while (_data.CooldownTime > 0) {
        // 65000 ms gives 65 seconds, shown as "01:05". Part seconds are cut off: 1500 shows
        // "00:01", then 500 shows "00:00", and the next step falls below zero and ends the loop.
        const int64_t seconds = _data.CooldownTime / kSecond;
        _uiTxtCountdown->SetText(Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
        co_await Delay(1s);
        _data.CooldownTime -= kSecond;
        RefreshBottom();
    }
}

void UIUniversalChestView::RefreshBottom() {
    // The countdown calls this after each second, so it does nothing until the time is used up. A
    // watched video gets here sooner by setting the time to zero.
    if (_data.CooldownTime > 0) return;
    _uiTimer->SetActive(false);
    _uiAdIcon->SetActive(false);
    // The ad icon has just left the open button, so the button's layout is computed again.
    Layout::Rebuild(_uiBtnOpen->GetNode());
}

Task<> UIUniversalChestView::OnClickOpen() {
    co_await WhileAlive(this);
    const auto setInteractable = [this](bool interactable) {
        _uiBtnOpen->SetInteractable(interactable);
        _uiBtnClose->SetInteractable(interactable);
    };
    // Both buttons are locked while a video may run, so the chest cannot be opened twice or closed
    // meanwhile. If the video is not watched they come back.
    setInteractable(false);
    if (_data.CooldownTime > 0 || _data.IsAdReward) {
        const bool watched = co_await AdsUtils::I().ShowRewardAdsAsync(_data.TrackOpenRvPlacement, _data.Level);
        if (!watched) co_return setInteractable(true);
        _data.CooldownTime = 0;
        RefreshBottom();
    }
    _tcsOpenedChest.Set();
}

Task<> UIUniversalChestView::OnClickClose() {
    constexpr Seconds kFade = 300ms;
    co_await WhileAlive(this);
    Root->FadeTo(0, kFade);
    // Blocks input during the fade, or a second click could start another close.
    Root->GetComponent<CanvasGroup>()->interactable = false;
    co_await Delay(kFade);
    Announce(false);
    CloseSelf();
}

// Offers the bonus first and the plain claim 100ms later. A chest without a bonus gets a single
// control at once.
Task<> UIUniversalChestView::OfferClaim() {
    co_await WhileAlive(this);
    if (_data.IncludeDouble) {
        _doubleBarView->SetActive(true);
        _doubleBarView->RunDoubleAni();
        _uiBtnVideo->GetNode()->SetActive(true);
    } else if (_data.RewardMultiTimes > 1) {
        const Ref<Node> button = _uiBtnMultiTimes->GetNode();
        button->SetActive(true);
        button->Find<Text>("uiTxt")->SetText(
            Format("{0} x{1}", LangMgr::GetTxt(kTextGetMultiple), _data.RewardMultiTimes));
    } else {
        const bool asButton = _data.ClaimBtnType == EClaimBtnType::Button;
        co_return (asButton ? _uiBtnDirectClaim : _uiBtnTapClaim)->GetNode()->SetActive(true);
    }
    co_await Delay(100ms);
    // The claim may have been made during the delay, and its button must not appear after that.
    if (!_tcsClickClaim.IsSet()) _uiBtnClaim->GetNode()->SetActive(true);
}

void UIUniversalChestView::OnClickClaim() {
    DismissBonusOffer(10ms);
    _tcsClickClaim.Set();
}

void UIUniversalChestView::OnClickDirectClaim() {
    Dismiss(_uiBtnDirectClaim->GetNode(), 100ms);
    Dismiss(_uiBtnTapClaim->GetNode(), 100ms);
    // The signal comes before the flight request, because only coins that have been credited can
    // fly.
    _tcsClickClaim.Set();
    UITopBannerView::FlyItem(ItemID::Coin);
}

Task<> UIUniversalChestView::OnClickDoubleVideo() {
    co_await WhileAlive(this);
    // The bar stops only when a video is ready to play; without one it keeps moving.
    if (AdsUtils::I().IsReadyRewardAd()) _doubleBarView->PauseDoubleAni();
    if (!co_await WatchBonusVideo()) co_return _doubleBarView->PlayDoubleAni();
    // The bar is stopped before its factor is read, so the multiplier paid is the one it came to
    // rest on. An unwatched video sets it moving again.
    _doubleBarView->StopDoubleAni();
    co_await ClaimWithBonus(_doubleBarView->DoubleFactor());
}

Task<> UIUniversalChestView::OnClickMultiTimes() {
    co_await WhileAlive(this);
    if (co_await WatchBonusVideo()) co_await ClaimWithBonus(_data.RewardMultiTimes);
}

Task<bool> UIUniversalChestView::WatchBonusVideo() {
    SetClaimInteractable(false);
    const bool watched = co_await AdsUtils::I().ShowRewardAdsAsync(_data.TrackDoubleRvPlacement, _data.Level);
    if (!watched) SetClaimInteractable(true);
    co_return watched;
}

Task<> UIUniversalChestView::ClaimWithBonus(int factor) {
    DismissBonusOffer(100ms);
    _bonusFactor = factor;
    co_await _stage->MultiplyCoins(factor);
    // Set only after the coin animation, as an earlier signal would let Run clear the stage in the
    // middle of it.
    _tcsClickClaim.Set();
}

void UIUniversalChestView::DismissBonusOffer(Seconds buttonFade) {
    Dismiss(_doubleBarView->Root, 500ms);
    // Fades the buttons whichever bonus was offered, so callers need not know. The list holds
    // addresses so that the bindings are not copied.
    for (const auto* button : {&_uiBtnVideo, &_uiBtnMultiTimes, &_uiBtnClaim})
        Dismiss((*button)->GetNode(), buttonFade);
}

void UIUniversalChestView::CreditRewards() {
    if (_bonusFactor > 1) {
        // Only the extra share is credited here, under its own placement; the loop below adds the
        // base amount. For 100 coins and a factor of 3 this gives 200, then the loop 100, 300 in
        // all.
        DB::User().AddItem(ItemID::Coin, _rewardCoinNum * (_bonusFactor - 1), _data.Level,
                           _data.TrackDoubleGetCoinPoint);
    }
    for (const IntList& reward : _rewards) {
        DB::User().AddItem(ToItem(reward[0]), reward[1], _data.Level, _data.TrackNormalGetCoinPoint);
    }
    // A failing caller must not leave the player behind a mask without a button.
    Guarded([&] { std::exchange(_data.CallBack_OnClaimSuccess, nullptr)(); });
}

void UIUniversalChestView::SetClaimInteractable(bool interactable) {
    for (const auto* button : {&_uiBtnVideo, &_uiBtnMultiTimes, &_uiBtnClaim, &_uiBtnTapClaim, &_uiBtnDirectClaim}) {
        (*button)->SetInteractable(interactable);
    }
}

void UIUniversalChestView::OnDoubleValueChanged(int factor) {
    // Shows the whole amount, not just the extra: 100 coins at factor 3 read "+300", which matches
    // what CreditRewards pays in total.
    _uiTxtValue->SetText(Format("+{0}", factor * _rewardCoinNum));
}

}  // namespace HotFix
