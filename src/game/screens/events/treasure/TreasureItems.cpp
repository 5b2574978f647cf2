/*
 * Draws the parts of the treasure dig and turns taps into events. A tap locks its cell and goes
 * out with the cell's index; the screen answers by having the cell dig or by unlocking it. A
 * chest's claimable flag is derived from the current level and the recorded claims, and paying
 * lowers it, so a claim must be recorded before the next refresh. Bursts and glows share one
 * helper that borrows a pooled effect for half a second.
 */
#include "game/screens/events/treasure/TreasureItems.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Registry.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/PopRewardItemMgr.h"
#include "game/screens/shared/UIRewardItemsBubbleView.h"

namespace HotFix {

REGISTER_COMPONENT(TreasureCollectTarget);

namespace {

constexpr auto kBreakEffect = "Effect/eff_BlockBreaking.prefab";
constexpr auto kCollectEffect = "Effect/uiEffCollect.prefab";

enum class Depth { InFront, Behind };

// The guard collects the effect at the end of the half second or when the wait is cut short. The
// world position is set after the parent, so that the change of parent can't shift it.
Task<> FlashEffect(std::string path, Ref<Node> parent, Vec3 worldPosition, Depth depth, CancelToken) {
    const Ref<Node> effect = co_await ResourceManager::ConstructObjAsync(path);
    if (!effect) co_return;
    const ScopeExit collect([effect] { ResourceManager::CollectObj(effect); });
    effect->SetParent(parent);
    if (depth == Depth::Behind) effect->SetAsFirstSibling();
    effect->SetPosition(worldPosition);
    effect->SetLocalScale(1);
    effect->SetActive(true);
    co_await Delay(500ms);
}

}  // namespace

void TreasureCellItem::ParseComponentExt() {
    AddClickEvent(_uiIcon->GetComponent<Button>(), &TreasureCellItem::OnClick, {.enableAni = false});
}

// The gem picture stays off until AddGem, so a gem has to be laid after its cell is activated.
void TreasureCellItem::OnActive(const Args& args) {
    _cellIndex = args.Get<int>(0);
    Root->SetName(std::to_string(_cellIndex));
    _gemIcon->SetEnabled(false);
    _uiIcon->SetActive(!DB::TreasureData().OpenIndex.Contains(_cellIndex));
}

void TreasureCellItem::OnClick() {
    SoundExtend::PlaySound(SoundId::Click);
    // The lock swallows further taps while the first is being handled; they still make the click
    // sound.
    if (!std::exchange(_lockBtn, true)) UIEvent::DispatchEvent<TreasureCellItem>(ClickCellItem, _cellIndex);
}

Task<> TreasureCellItem::Dig(Ref<Node> effectLayer, CancelToken token) {
    _uiPickaxe->SetActive(true);
    co_await Delay(300ms);
    ShowBreakEffect(effectLayer, token);
    SoundExtend::PlaySound(SoundId::Dig);
}

void TreasureCellItem::ShowBreakEffect(const Ref<Node>& effectLayer, CancelToken token) {
    // The cell may have been destroyed during the swing. The cover doubles as the mark of an undug
    // cell, so hiding it makes a second burst do nothing.
    if (IsDestroyed() || !_uiIcon->IsActive()) return;
    _uiIcon->SetActive(false);
    FlashEffect(kBreakEffect, effectLayer, Position(), Depth::InFront, std::move(token));
}

void TreasureCellItem::AddGem(const GemData& gemData) {
    SetSprite(_gemIcon, gemData.GemConfig->Icon);
    _gemIcon->SetNativeSize();
    // Shifts the icon from the first cell to the middle of the block: a gem of 2 by 3 cells gives
    // (1, 2), hence (55, -110), and a single cell gives no shift.
    const Vec2 furtherCells(gemData.GemConfig->Size.at(0) - 1, gemData.GemConfig->Size.at(1) - 1);
    GemIconRectTransform()->SetAnchoredPosition(furtherCells * Vec2(kSize, -kSize) / 2.f);
    _gemIcon->SetEnabled(true);
}

void TreasureCollectTarget::Empty() {
    _isFilled = false;
    GetNode()->Require(shadowIcon)->SetActive(false);
    GemIcon()->SetActive(false);
}

void TreasureCollectTarget::ShowGem() {
    const THiddenTempleGem* row = Config().cfgTHiddenTempleGem.Find(collectTargetId);
    if (!row) return;
    for (const auto& [path, sprite] : {std::pair{shadowIcon, row->IconShadow}, {gemIcon, row->Icon}}) {
        SetSprite(GetNode()->Find<Image>(path), sprite);
        GetNode()->Require(path)->SetActive(true);
    }
    _isFilled = true;
}

void TreasureCollectTarget::ShowEffect(CancelToken token) const {
    FlashEffect(kCollectEffect, GetNode(), GetNode()->Position(), Depth::InFront, std::move(token));
}

void TreasureRewardItem::ParseComponentExt() {
    AddClickEvent(_uiOffObj, {this, &TreasureRewardItem::OnShowRewardTips});
    AddClickEvent(_uiBtnCollect, &TreasureRewardItem::OnClaimReward);
}

// At curLevel 3, chests 1 and 2 are passed, and each is claimable unless its level is recorded.
void TreasureRewardItem::RefreshRewardStatus(int curLevel) {
    const bool passed = _level < curLevel;
    const bool claimed = passed && DB::TreasureData().ClaimRewardLevel.Contains(_level);
    _isCanClaimReward = passed && !claimed;
    _uiNameObj->SetActive(!passed);
    _uiOffObj->GetNode()->SetActive(!claimed);
    _uiBtnCollect->GetNode()->SetActive(_isCanClaimReward);
    _uiCollectedFlag->SetActive(claimed);
    _uiOpenObj->SetActive(claimed);
}

void TreasureRewardItem::OnShowRewardTips() const {
    using Toward = UIRewardItemsBubbleView::Toward;
    const bool onTheLeft = _level <= 2;
    UIRewardItemsBubbleView::Open({.BubbleToward = onTheLeft ? Toward::Right : Toward::Left,
                                   .WorldPosition = Position() + Vec3(onTheLeft ? 0.2f : -0.2f, 0, 0),
                                   .RewardItems = _reward});
}

void TreasureRewardItem::PopRewards() {
    // Lowered before paying, so that a second tap finds nothing to claim.
    _isCanClaimReward = false;
    PopRewardItemMgr::PopRewardItem(_reward, Position(), ItemPlacement::treasure_reward);
}

void TreasureRewardItem::OnClaimReward() {
    if (!_isCanClaimReward) return;
    PopRewards();
    UIEvent::DispatchEvent<TreasureRewardItem>(ClaimTreasureReward, _level);
}

void TreasureRewardItem::AutoCollectReward(int curLevel) {
    if (!_isCanClaimReward) return;
    PopRewards();
    // Recorded before the refresh, which would otherwise make the chest claimable again.
    DB::TreasureData().ClaimRewardLevel.Add(_level);
    RefreshRewardStatus(curLevel);
}

void TreasureRewardItem::ShowEffect(CancelToken token) const {
    FlashEffect(kCollectEffect, Root, Position(), Depth::Behind, std::move(token));
}

}  // namespace HotFix
