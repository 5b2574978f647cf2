/*
 * Lets the player multiply the stars of a win by watching a video. Once the dialog is shown, a
 * tween moves the arrow back and forth, and each update reads the multiplier from the cell below
 * it. A finished video fixes the current product and a tap on close gives 0; both end in
 * CloseWith, which plays the way out and then reports the result.
 */
#include "game/screens/results/UIMultiRewardsView.h"

#include "engine/anim/Animator.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"

namespace HotFix {
namespace {

/// One for each cell of the row.
constexpr std::array Doubles{2, 3, 4, 5, 4, 3, 2};
// One pass in one direction; the way back takes as long again.
constexpr Seconds kSweepTime = 1200ms;

float LeftOf(const Ref<Node>& cell) {
    return cell->LocalPosition().x - cell->Size().x / 2;
}

float RightOf(const Ref<Node>& cell) {
    return LeftOf(cell) + cell->Size().x;
}

}  // namespace

void UIMultiRewardsView::ParseComponentExt() {
    AddClickEvent(_uiBtnVideo, &UIMultiRewardsView::OnVideo);
    AddClickEvent(_uiBtnClose, {this, &UIMultiRewardsView::CloseWith, 0});
}

void UIMultiRewardsView::Refresh(const Args& args) {
    if (args.Size() < 2) return;
    _placement = args.Get<std::string>(0);
    _number = args.Get<int>(1);
    _uiArrow->SetActive(false);
    _uiTxtValue->SetText(Format("x{0}", _number));
    ShowReward();
}

void UIMultiRewardsView::OnShowed() {
    UIDialogView::OnShowed();
    const Ref<Node> first = _uiTxts->Children().front(), last = _uiTxts->Children().back();
    // The arrow's own height is an offset to the row. It is added to the height of the first cell,
    // while x starts at that cell's left edge.
    _uiArrow->SetLocalPosition({LeftOf(first), first->LocalPosition().y + _uiArrow->LocalPosition().y, 0});
    _doubleAni = _uiArrow->LocalMoveXTo(RightOf(last), kSweepTime)
                     .SetEase(Ease::Linear)
                     .SetLoops(kForever, LoopType::Yoyo)
                     .OnStart({this, [this] { _uiArrow->SetActive(true); }})
                     .OnUpdate({this, &UIMultiRewardsView::FollowArrow});
}

void UIMultiRewardsView::FollowArrow() {
    const float x = _uiArrow->LocalPosition().x;
    for (int i = 0; i < _uiTxts->ChildCount(); ++i) {
        const Ref<Node> cell = _uiTxts->Child(i);
        // The right edge is excluded, so touching cells never both match. Between cells, or at the
        // far right end, nothing matches and the last multiplier stays. With 10 stars the middle
        // cell gives 5 and the button shows "+50". The row may have no more cells than Doubles, or
        // at() throws.
        if (LeftOf(cell) <= x && x < RightOf(cell)) _doubleNum = Doubles.at(i);
    }
    ShowReward();
}

void UIMultiRewardsView::ShowReward() {
    _uiTxtReward->SetText(Format("+{0}", _number * _doubleNum));
}

Task<> UIMultiRewardsView::OnVideo() {
    // Paused before the video so that the multiplier paid is the one the player saw when tapping.
    // Without a reward the sweep goes on from the same place.
    if (AdsUtils::I().IsReadyRewardAd()) _doubleAni.Pause();
    if (co_await AdsUtils::I().ShowRewardAdsAsync(AdPlacement::ad_star_multiplex, DB::User().Level)) {
        _doubleAni.Kill();
        DB::User().LevelStars = _number * _doubleNum;  // Earned now, even if the game ends before the settlement.
        CloseWith(_number * _doubleNum);
    } else {
        _doubleAni.Play();
    }
}

Task<> UIMultiRewardsView::CloseWith(int stars) {
    // The first caller wins. A second tap, or a video that ends after the close button was used,
    // sends no second event.
    if (std::exchange(_isDecided, true)) co_return;
    co_await WhileAlive(this);
    Root->Require("Root")->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
    const auto animator = GetComponent<Animator>();
    if (stars > 0) {
        // The animator is off while the number pops up, so that it cannot overwrite the scale. The
        // wait below matches the 200 ms and 100 ms of the sequence.
        animator->SetEnabled(false);
        _uiTxtValue->SetText(Format("x{0}", stars));
        const Ref<Node> value = _uiTxtValue->GetNode();
        Sequence()
            .Append(value->ScaleTo(2, 200ms))
            .Append(value->ScaleTo(1, 100ms).SetEase(Ease::OutBack))
            .SetLink(this);
        co_await Delay(300ms);
    }
    animator->SetEnabled(true);
    animator->Play("uiMultiRewardsOut");
    co_await Delay(300ms);
    UIEvent::DispatchEvent<UIMultiRewardsView>(stars > 0 ? EVENT_DOUBLE : EVENT_UNDOUBLE, Args{_placement, stars});
    UIDialogManager::Instance().Close(this);
}

}  // namespace HotFix
