/*
 * Draws one row of the ladder from the step number it was last given and the state held by the
 * activity. ShowId stores the step and repaints, and ShowKeys places bar, cursor and number for a
 * key count, both on a still row and during FillTo. The fill writes its progress back with
 * SetShow, so the activity, not the row, remembers how far the climb has been shown. A claim
 * changes the activity first, then repaints the row and tells the page over the UI bus.
 */
#include "game/screens/events/passes/UIRiseUpItem2.h"

#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/screens/events/passes/UIRiseUpView.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UIRewardClaimDetailView.h"
#include "game/screens/shared/UIRewardItemsBubbleView.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {

Ref<UIRiseUpItem2> UIRiseUpItem2::Of(const Ref<Node>& row) {
    // A row that already has the component skips Init, so reuse neither looks up its nodes nor
    // registers its taps again.
    if (const auto known = row->GetComponent<UIRiseUpItem2>()) return known;
    const auto item = row->AddComponent<UIRiseUpItem2>();
    item->Init();
    return item;
}

void UIRiseUpItem2::Init() {
    const Ref<Node> row = GetNode();
    _activity = GlobalMgr::ActivityMgr().GetActivity<RiseUpActivity>();
    _tree = row->Require("Tree");
    _rewardChest = row->Require("RewardChest");
    _claimBtn = row->Require("RewardChest/BtnClaim");
    _completed = row->Require("RewardChest/Completed");
    _expProgress = row->Require("ExpBar/Progress");
    _cursor = row->Require("ExpBar/Cursor");
    _cursorText = row->Find<Text>("ExpBar/Cursor/SubLevel");
    _levelPassed = row->Require("Level/Passed");
    _levelText = row->Find<Text>("Level/TextLevel");
    PassRow::OnTap(_claimBtn, {this, &UIRiseUpItem2::Claim});
    PassRow::OnTap(_rewardChest, {this, &UIRiseUpItem2::ShowPreview});
}

void UIRiseUpItem2::ShowId(int id) {
    _id = id;
    Refresh();
}

void UIRiseUpItem2::Refresh() {
    const bool isClaimed = _activity->IsGetReward(_id);
    // With ShowId at 4, step 3 is passed, step 4 is current and step 5 is neither. Once the top is
    // reached every step counts as passed, so no row is current.
    const bool isPassed = _id < _activity->ShowId() || _activity->IsShowReachTop();
    const bool isCurrent = !isPassed && _id == _activity->ShowId();

    _levelText->SetText(std::to_string(Step().TargetKeys));
    _levelPassed->SetActive(isPassed);
    SetSprite(_rewardChest->GetComponent<Image>(), isClaimed ? Step().ChestOpenImg : Step().ChestCloseImg);
    _completed->SetActive(isClaimed);
    _claimBtn->SetActive(isPassed && !isClaimed);
    // The tree's two children alternate by parity: step 3 hides child 1 and shows child 0. Both
    // are set, since a reused row may come from a step of the other parity.
    _tree->Child(_id % 2)->SetActive(false);
    _tree->Child(1 - _id % 2)->SetActive(true);

    const int keys = isPassed ? _activity->GetConfigCapacity(_id) : isCurrent ? _activity->ShowCount() : 0;
    ShowKeys(static_cast<float>(keys));
    _cursor->SetActive(isCurrent);
}

void UIRiseUpItem2::ShowKeys(float keys) {
    constexpr float kCursorX = -12;
    const int capacity = _activity->GetConfigCapacity(_id);
    // TargetKeys is the total at the end of the step, and capacity the step's own share. With a
    // target of 30, a capacity of 10 and 4 keys, the bar fills to 0.4 and the text reads 24.
    // Capacity is the divisor and must not be zero.
    const float part = keys / static_cast<float>(capacity);
    _expProgress->SetLocalScale({1, part, 1});
    _cursor->SetAnchoredPosition({kCursorX, part * _expProgress->Size().y});
    _cursorText->SetText(std::to_string(Step().TargetKeys - capacity + RoundToInt(keys)));
}

Tween UIRiseUpItem2::FillTo(int keys) {
    const auto from = static_cast<float>(_activity->ShowCount()), to = static_cast<float>(keys);
    // The time follows the share of the step: going from 2 to 7 keys of 10 takes half a second.
    // The absolute value lets a fall, where `to` is the smaller, use the same rule.
    const float seconds = std::abs(to - from) / static_cast<float>(_activity->GetConfigCapacity(_id));
    const auto advance = [this, step = _id](float shown) {
        if (_id == step) ShowKeys(shown);
        // Saved under the captured step even when the row has moved on to another. The cast drops
        // the fraction, so 4.7 is saved as 4 although the text rounds it to 5.
        _activity->SetShow(step, static_cast<int>(shown));
    };
    _cursor->SetActive(true);
    ShowKeys(from);
    return Tween::Value(from, to, seconds, {this, advance}).SetLink(this);
}

void UIRiseUpItem2::Claim() {
    SoundExtend::PlaySound(SoundId::Click);
    UIRewardClaimDetailView::Open(
        {.WorldPosition = _rewardChest->Position() + Vec3(0, 1, 0), .RewardItems = Step().Rewards});
    // Must come before Refresh, which asks the activity whether the chest is claimed to hide the
    // button and open the lid.
    _activity->GetReward(_id);
    Refresh();
    UIEvent::DispatchEvent<UIRiseUpView>(UIRiseUpView::EventRefreshClaimAll);
    UITopBannerView::FlyItem(ItemID::Coin);
}

void UIRiseUpItem2::ShowPreview() {
    if (_activity->IsGetReward(_id)) return;
    UIRewardItemsBubbleView::Open({.BubbleToward = UIRewardItemsBubbleView::Toward::Right,
                                   .WorldPosition = _rewardChest->Position() + Vec3(0.4f, 1, 0),
                                   .RewardItems = Step().Rewards});
}

}  // namespace HotFix
