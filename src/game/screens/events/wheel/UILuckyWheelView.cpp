/*
 * Runs the lucky wheel dialog: it deals the reward pool onto the slots, turns the board on a claim
 * tap, and grants and shows the prize. A tap goes through OnClickClaim to Spin, which takes the
 * winning index from the model first and then lets WheelSpin bring the board there frame by frame.
 * One index names a reward in the pool, a slot on the board and a target for WheelSpin.
 * _isSpinning is up only while the board turns; Spin turns the buttons back on later, after
 * ShowReward.
 */
#include "game/screens/events/wheel/UILuckyWheelView.h"

#include "framework/extensions/TransformExtensions.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/player/models/LuckyWheelDataModel.h"
#include "game/screens/shared/ItemDisplay.h"
#include "shell/motion/AutoCompleteParam.h"

namespace HotFix {
namespace {

constexpr int kFreeSpinReadyText = 10707;
constexpr int kWinsUntilFreeText = 10708;
constexpr int kSpinText = 10709;
constexpr int kFreeSpinText = 10710;
constexpr int kCloseText = 10713;

LuckyWheelDataModel& Model() {
    return LuckyWheelDataModel::Instance();
}

}  // namespace

void UILuckyWheelView::LuckyWheelRewardItem::OnActive(const Args& args) {
    Data = args.Get<Ref<ItemData>>(0);
    ShowItem(Icon, _count, ToInt(Data->ItemID), Data->Count);
    _uiGetFlag->SetActive(false);
    _uiEffect->SetActive(false);
}

void UILuckyWheelView::LuckyWheelRewardItem::MarkWon() {
    _uiEffect->SetActive(true);
    _uiGetFlag->SetActive(true);
}

void UILuckyWheelView::ParseComponentExt() {
    for (int slot = 0; slot < WheelSpin::kSlots; ++slot) {
        _slots.push_back(Bind<LuckyWheelRewardItem>(_uiWheelBoard->Require(Format("uiSlots/uiSlot{0}", slot))));
        _slots.back()->SetActive(false);
    }
    AddClickEvent(_uiBtnClaim, &UILuckyWheelView::OnClickClaim);
    AddClickEvent(_uiBtnClose, &UILuckyWheelView::CloseSelf);
    Listen(UIEvent::Dispatcher(), UIEvent::ContactEventName<ArrowCollider>(ArrowCollider::OnColliderArrow),
           {this, &UILuckyWheelView::OnColliderArrow});
}

void UILuckyWheelView::OnActive(const Args&) {
    if (_isSpinning) return;  // Woken in mid-spin: a new layout would change the prize under the pointer.
    HideReward();
    SetClaimEnabled(false);
    const auto& pool = Model().GetRewardPool();
    // Rewards go to slots by index, so a pool of another size deals nothing and leaves the claim
    // button off.
    if (pool.size() != _slots.size()) return;
    RefreshTexts();
    for (size_t slot = 0; slot < pool.size(); ++slot) _slots[slot]->SetActive(true, {pool[slot]});
    SetClaimEnabled(true);
}

void UILuckyWheelView::RefreshTexts() {
    const bool isFree = Model().IsFreeSpin();
    const bool needsAd = !isFree && !Model().HasGetAllReward();
    _uiDescTxt->SetText(isFree ? LangMgr::GetTxt(kFreeSpinReadyText)
                               : Format(LangMgr::GetTxt(kWinsUntilFreeText), Model().LastCountOnFreeSpin()));
    _uiTxtClaim->SetText(LangMgr::GetTxt(isFree ? kFreeSpinText : needsAd ? kSpinText : kCloseText));
    _uiTxtClaim->align = needsAd ? TextAlign::Left : TextAlign::Center;
    _uiImgAdIcon->SetActive(needsAd);
}

void UILuckyWheelView::SetClaimEnabled(bool enabled) {
    _uiBtnClaim->SetInteractable(enabled);
    const Color shade(Vec3(enabled ? 1 : 0.75f), 1);
    for (const auto& graphic : _uiBtnClaim->GetNode()->GetComponentsInChildren<Graphic>(true)) graphic->color = shade;
}

void UILuckyWheelView::SetCloseEnabled(bool enabled) {
    // A fade still running from the last call would pull the alpha its own way, so it ends before
    // the new one starts.
    Tween::KillAll(_uiBtnClose->GetComponent<CanvasGroup>());
    _uiBtnClose->SetInteractable(enabled);
    _uiBtnClose->GetNode()->FadeTo(enabled ? 1 : 0.7f, 200ms);
}

void UILuckyWheelView::HideReward() {
    _uiTxtRewardDesc->alpha = _uiTxtRewardCount->alpha = 0;
    _uiRewardIcon->GetNode()->SetActive(false);
}

Task<> UILuckyWheelView::OnClickClaim() {
    if (_isSpinning) co_return;
    if (Model().HasGetAllReward()) co_return CloseSelf();
    // A free spin short-circuits the ad. _isSpinning is still down while an ad is on, which is why
    // Spin tests it again.
    if (Model().IsFreeSpin() ||
        co_await AdsUtils::I().ShowRewardAdsAsync(AdPlacement::ad_lucky_wheel, DB::User().Level)) {
        co_await Spin();
    }
}

Task<> UILuckyWheelView::Spin() {
    co_await WhileAlive(this);
    if (std::exchange(_isSpinning, true)) co_return;
    HideReward();
    SetCloseEnabled(false);
    SetClaimEnabled(false);
    _lights->Play("zhuanpan_zhuandong");

    const int targetIndex = Model().GetRewardIndex();
    for (WheelSpin spin(_config, _uiWheelBoard->EulerAngles().z, targetIndex); !spin.IsOver();) {
        co_await NextFrame();
        TransformExtensions::SetRotation(_uiWheelBoard, spin.Advance(Time::Delta()));
    }
    _isSpinning = false;
    _lights->Play("idle");
    SoundExtend::PlaySound(SoundId::WheelPrize);
    // Granted before the icon's flight, so the display has no say in whether the player gets the
    // prize.
    Model().AddLuckyWheelReward(targetIndex);

    co_await ShowReward(_slots.at(targetIndex));
    SetCloseEnabled(true);
    SetClaimEnabled(true);
    RefreshTexts();
}

Task<> UILuckyWheelView::ShowReward(Ref<LuckyWheelRewardItem> slot) {
    const Ref<Shell::AutoCompleteParam> tuning = Shell::AutoCompleteParam::Instance();
    slot->MarkWon();
    ShowItem(_uiRewardIcon, _uiTxtRewardCount->GetComponent<Text>(), ToInt(slot->Data->ItemID), slot->Data->Count);

    const Ref<Node> icon = _uiRewardIcon->GetNode();
    // The icon's own place has to be read before the icon jumps onto the slot, since the flight
    // ends there.
    const Vec2 place = icon->AnchoredPosition();
    icon->SetPosition(slot->Icon->GetNode()->Position());
    icon->SetActive(true);
    co_await icon->AnchorMoveTo(place, tuning->LuckyWheelRewardFlyTime)
        .SetEase(tuning->LuckyWheelRewardFlyAnimationCurve);

    _uiTxtRewardCount->FadeTo(1, tuning->LuckyWheelRewardAlphaChangeTime);
    // Both fades last equally long and run together, so waiting for this one covers the other.
    co_await _uiTxtRewardDesc->FadeTo(1, tuning->LuckyWheelRewardAlphaChangeTime);
}

void UILuckyWheelView::OnColliderArrow() {
    constexpr float kKick = 35;
    // ArrowCollider reports a change of slot whatever moved the board, so ticks count only during
    // a spin.
    if (!_isSpinning) return;
    SoundExtend::PlaySound(SoundId::WheelTick);
    // With the default tuning a slot of 60 degrees passes in 0.1 s at full speed, while a kick
    // takes 0.18 s out and 0.18 s back. The kick in progress is dropped and the new one starts
    // from wherever the arrow is.
    _arrowKick.Kill();
    _arrowKick = Sequence()
                     .Append(_uiArrow->LocalRotateTo({0, 0, kKick}, _config->ArrowRotateTime))
                     .Append(_uiArrow->LocalRotateTo({0, 0, 0}, _config->ArrowRotateTime));
}

}  // namespace HotFix
