/*
 * Runs the star pass page, where each level has a free and a premium side. Two numbers drive it:
 * the level reached and the last level shown. `Open` compares them and either rests on the last
 * level shown or hands over to `CheckUnlockNewLevel`, which moves the second number up step by
 * step with an animation. `PrizeOf` works out the state of each side from that number, the claimed
 * flags and the premium purchase. Claims and purchases change the activity first, and then the
 * list and the fixed parts are painted again from it.
 */
#include "game/screens/events/passes/UIBattlePassView.h"

#include "engine/anim/Animator.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/screens/economy/UIPremiumPassView.h"
#include "game/screens/home/ActivityIconView.h"
#include "game/screens/shared/IntroduceMgr.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UIRewardItemsBubbleView.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

constexpr auto kEventName = "Lucky_Star";
constexpr float kRestingOffset = 235;
constexpr float kGlideSpeed = 1000;

/// Offsets that lie `space` apart around 0.
std::vector<float> GenerateCenteredValues(size_t count, float space) {
    // The middle index, which falls between two items when the count is even. Three items 0.6
    // apart give -0.6, 0, 0.6, and two give -0.3, 0.3. A count of 0 gives an empty list.
    const float middle = (static_cast<float>(count) - 1) / 2;
    std::vector<float> offsets;
    for (size_t index = 0; index < count; ++index) offsets.push_back((static_cast<float>(index) - middle) * space);
    return offsets;
}

}  // namespace

void UIBattlePassView::ParseComponentExt() {
    AddClickEvent(_uiBtnInfo, &UIBattlePassView::OnClickInfo);
    AddClickEvent(_uiBtnClose, &UIBattlePassView::OnClickClose);
    AddClickEvent(_uiBtnCollectAll, &UIBattlePassView::OnClickCollectAll);
    AddClickEvent(_uiBtnPremiumPass, &UIBattlePassView::ShowPremiumPass);
    _activity = GlobalMgr::ActivityMgr().GetActivity<BattlePassActivity>();
    // Stays off while the page is up; `OnClickClose` turns it on again.
    UITopBannerView::I()->SetShopActive(false);
}

void UIBattlePassView::RegisterUIEvent() {
    // Not a view listener: a purchase also counts while the page waits behind another dialog.
    const EventListener listener{this, &UIBattlePassView::OnIapSuccess};
    UIEvent::AddEventListener<UIPremiumPassView>(UIPremiumPassView::ON_IAP_SUCCESS, listener);
    // The bus outlives the page, so the listener has to go with it. The lambda keeps a copy,
    // because removal needs the same listener that was added.
    WhenDestroyed(
        [listener] { UIEvent::RemoveEventListener<UIPremiumPassView>(UIPremiumPassView::ON_IAP_SUCCESS, listener); });
}

Task<> UIBattlePassView::Open() {
    co_await WhileAlive(this);
    IntroduceMgr::Instance().ShowActivityIntroduce(EActivityType::BattlePass, true);
    Listen(Global::Dispatcher(), GlobalEvent::IapSuccess, {this, &UIBattlePassView::OnIapSuccess});
    TrackOpening(kEventName, _activity->CurLevel(), *_activity);
    co_await Enter();
    HideCounters();
    RefreshNormalUI();
    _track->Start(Config().cfgTLuckyStarReward.Count(), {{this, &UIBattlePassView::PaintRow}});

    const int current = _activity->CurLevel(), shown = _activity->LastShowLevel();
    // Nothing is left to replay: the level in progress is one past the last shown, or the last
    // level is both reached and shown. With level 5 in progress and 4 shown, the list rests on 4.
    if (current == shown + 1 || (_activity->IsReachMaxLevel() && current == shown)) {
        _track->JumpTo(shown, kRestingOffset);
    } else {
        // Starts one step back, flush with the edge, and leaves it to the replay to glide forward.
        // With level 7 in progress and 4 shown, the list starts at 3 and levels 5 and 6 are then
        // unlocked in turn.
        _track->JumpTo(shown - 1, 0);
        CheckUnlockNewLevel();
    }
    _track->UpdateStarPos(_uiProgressStar, [pass = _activity] { return pass->LastShowLevel(); });
}

void UIBattlePassView::RefreshNormalUI() {
    _uiTxtLevel->SetText(std::to_string(_activity->CurLevel()));
    _uiTxtProgress->SetText(Format("{0}/{1}", _activity->CurLevelExp(), _activity->CurLevelExpLimit()));
    _uiSlider->SetValue(_activity->GetProgress());
    // Hides the offer but does not bring it back, since a purchase is not undone while the page is
    // open.
    if (BattlePassActivity::IsBuyPremium()) _uiBtnPremiumPass->GetNode()->SetActive(false);

    const bool canCollect = _activity->HasUnClaimReward();
    // The button's image and its label are dimmed together when there is nothing to collect.
    const Color tint = canCollect ? Color(1) : Color(0.4f, 0.4f, 0.4f, 1);
    ButtonExtend::SetInteractable(_uiBtnCollectAll, canCollect);
    _uiBtnCollectAll->GetComponent<Image>()->color = tint;
    _collectAllText->color = tint;
}

const IntGrid& UIBattlePassView::RewardsOf(int id, Side side) {
    // Returns a reference into the config table, not a copy, so callers may hold it only as long
    // as the table stays loaded.
    const TLuckyStarReward& level = Config().cfgTLuckyStarReward.At(id);
    return side == Side::Normal ? level.Items : level.RareItems;
}

Ref<Node> UIBattlePassView::NodeOf(const Ref<Node>& row, Side side) {
    return row->Require(side == Side::Normal ? "Normal" : "Adv");
}

void UIBattlePassView::PaintRow(const Ref<Node>& row, int id) {
    const int shown = _activity->LastShowLevel();
    PassRow::ShowProgress(row, id, shown);
    row->Find<Text>("Level/uiTxtLevel")->SetText(std::to_string(id));
    row->Require("Level")->SetActive(id != shown);  // The star marker stands there.
    // This badge is a child of "Level", so on the row of the last level shown it is hidden along
    // with its parent, whatever is set here.
    row->Require("Level/PassedLevel")->SetActive(id <= shown);
    PaintSide(row, id, Side::Normal);
    PaintSide(row, id, Side::Adv);

    const auto offerPremium = [this] {
        // Asked at the moment of the tap and not when painting, so a row painted before the
        // purchase does not offer the pass again.
        if (!BattlePassActivity::IsBuyPremium()) ShowPremiumPass();
    };
    PassRow::OnTap(NodeOf(row, Side::Adv), {this, offerPremium});
}

void UIBattlePassView::PaintSide(const Ref<Node>& row, int id, Side side) {
    const Ref<Node> track = NodeOf(row, side);
    const IntGrid& rewards = RewardsOf(id, side);
    // Two or more rewards are shown as one closed chest with a button that lists them; a single
    // reward is shown openly.
    const bool isChest = rewards.size() > 1;
    // The slots are filled for a chest as well and then hidden with their parent.
    PassRow::FillSlots(track->Require("Rewards"), rewards);
    track->Require("Rewards")->SetActive(!isChest);
    track->Require("Chest")->SetActive(isChest);
    track->Require("Detail")->SetActive(isChest);
    if (isChest) {
        const TLuckyStarReward& level = Config().cfgTLuckyStarReward.At(id);
        const int chestLevel = side == Side::Normal ? level.NormalRewardChestLevel : level.AdvRewardChestLevel;
        SetSprite(track->Find<Image>("Chest"), chestLevel != 0 ? "box_4_off" : "box_3_off");
        // Captures the id and side by value, as the handler runs long after this call. It needs
        // setting only for a chest, because the button is hidden otherwise.
        PassRow::OnTap(track->Require("Detail"), {this, [=, this] { ShowDetail(id, side); }});
    }
    PassRow::ShowPrize(track, PrizeOf(id, side), {this, [=, this] { Claim(id, side); }});
}

// The checks build on each other: level first, then claimed, then premium. With 5 shown, level 6
// is locked on both sides. Level 5 is claimable on the free side, but on the premium side it stays
// locked until the pass is bought.
PassRow::Prize UIBattlePassView::PrizeOf(int id, Side side) const {
    using enum PassRow::Prize;
    if (id > _activity->LastShowLevel()) return Locked;
    if (side == Side::Normal) return _activity->IsClaimedNormalReward(id) ? Claimed : Claimable;
    if (_activity->IsClaimedAdvReward(id)) return Claimed;
    return BattlePassActivity::IsBuyPremium() ? Claimable : Locked;
}

bool UIBattlePassView::IsLevelUpPending() const {
    // The last level is never left behind, so it is unlocked on being reached.
    const int lastToShow = _activity->CurLevel() - (_activity->IsReachMaxLevel() ? 0 : 1);
    return _activity->LastShowLevel() < lastToShow;
}

Task<> UIBattlePassView::CheckUnlockNewLevel() {
    co_await WhileAlive(this);
    while (IsLevelUpPending()) {
        // Must move `LastShowLevel` forward, as the loop condition depends on it. It also moves
        // the star marker, which follows that number.
        _activity->ShowLevelUp();
        const int shown = _activity->LastShowLevel();
        // The marker has just left this row, so its badge comes back. When level 0 is unlocked the
        // row before it is the header, which is left alone.
        if (const Ref<Node> previous = _track->RowOf(shown - 1); previous && shown > 0) {
            previous->Require("Level")->SetActive(true);
        }
        PlayItemUnlockAnim(shown);
        _track->GlideTo(shown, kGlideSpeed);
        // Gives the animation and the glide a second before the repaint, because `ShowProgress`
        // switches the row's animator off and would cut the unlock short.
        co_await Delay(1s);
        _track->Repaint();
        // Frees the list from the snap, so that it no longer holds on to this level.
        _track->StopGliding();
    }
}

void UIBattlePassView::PlayItemUnlockAnim(int id) {
    const Ref<Node> row = _track->RowOf(id);
    // With the row out of view there is nothing to animate, but the level has already been counted
    // as shown.
    if (!row) return;
    const auto animator = row->GetComponent<Animator>();
    // `ShowProgress` left it disabled when the row was last painted.
    animator->SetEnabled(true);
    animator->Play("UnlockItem");
    row->Require("Level")->SetActive(false);
}

void UIBattlePassView::Claim(int id, Side side) {
    TrackLogic::TrackEventFinish(kEventName, id, 0);
    SoundExtend::PlaySound(SoundId::Click);
    side == Side::Normal ? _activity->ClaimNormalReward(id) : _activity->ClaimAdvReward(id);
    _track->Repaint();
    PopRewardItemsBubble(id, side);
    // Needed after each claim, since it may have been the last one and "collect all" then has to
    // go dim.
    RefreshNormalUI();
}

// Takes the rewards from the config and not from the painted slots, so it also works for a chest,
// whose slots are hidden, and after the row has been repainted.
Task<> UIBattlePassView::PopRewardItemsBubble(int id, Side side) {
    constexpr float kSpacing = 0.6f;
    co_await WhileAlive(this);
    const Ref<Node> row = _track->RowOf(id);
    if (!row) co_return;

    const IntGrid& rewards = RewardsOf(id, side);
    // Read once before the first delay. The bubbles keep to this spot even if the list scrolls or
    // the row is recycled in the meantime.
    const Vec3 centre = NodeOf(row, side)->Require("Rewards")->Position();
    const std::vector<float> offsets = GenerateCenteredValues(rewards.size(), kSpacing);
    for (size_t index = 0; index < rewards.size(); ++index) {
        co_await Delay(100ms);
        const Ref<Node> bubble = _uiBubbleItem->Clone(_uiBubbleArea);
        bubble->SetPosition(centre + Vec3(offsets[index], 1, 0));
        FloatReward(bubble, rewards[index], 2);
    }
}

// Needs the row to be in view, which holds when the call comes from a tap on that row. The bubble
// opens towards the other side: right from the free track, left from the premium one.
void UIBattlePassView::ShowDetail(int id, Side side) {
    using enum UIRewardItemsBubbleView::Toward;
    UIRewardItemsBubbleView::Open({.BubbleToward = side == Side::Normal ? Right : Left,
                                   .WorldPosition = NodeOf(_track->RowOf(id), side)->Require("Detail")->Position(),
                                   .RewardItems = RewardsOf(id, side)});
}

void UIBattlePassView::OnClickCollectAll() {
    // Has to come before the claim, because it lists what can still be claimed, and afterwards
    // that list would no longer hold these rewards.
    PopAllRewardItemsBubble();
    _activity->ClaimAllReward();
    _track->Repaint();
    RefreshNormalUI();
}

void UIBattlePassView::PopAllRewardItemsBubble() {
    // Clears out the places left from an earlier collect, which would otherwise take up room in
    // the layout.
    TransformExtensions::DestroysInChildren(_uiCollectAllRewards);
    _uiCollectAllRewards->SetActive(true);
    float delay = 0;
    for (const auto& [itemId, count] : _activity->GetEnableClaimRewardList()) {
        // The container lays out what is in it, so the bubble floats within a place of its own.
        const Ref<Node> place = _uiCollectAllItem->Clone(_uiCollectAllRewards);
        const Ref<Node> bubble = place->Require("Item");
        place->SetActive(true);
        FloatReward(bubble, {itemId, count}, 1.3f, delay);
        for (const Ref<Node>& part : bubble->Children()) {
            // Each part starts at nothing and pops up to full size after its bubble's delay, so it
            // stays unseen until its turn.
            part->SetLocalScale(0);
            part->ScaleTo(1, 400ms).SetEase(Ease::OutBack).SetDelay(delay);
        }
        // Staggers the bubbles: the first starts at 0, the second at 0.1, the third at 0.2.
        delay += 0.1f;
    }
}

void UIBattlePassView::ShowPremiumPass() {
    UIPremiumPassView::Open();
}

// Reached from the premium page's event and from the global purchase event, so it may run more
// than once for a purchase and can come before the list has started, when `Repaint` does nothing.
// Repainting turns the premium prizes already reached from locked to claimable.
void UIBattlePassView::OnIapSuccess() {
    _track->Repaint();
    RefreshNormalUI();
    CheckUnlockNewLevel();
}

void UIBattlePassView::OnClickInfo() {
    IntroduceMgr::Instance().ShowActivityIntroduce(EActivityType::BattlePass, false);
}

void UIBattlePassView::OnClickClose() {
    UITopBannerView::I()->SetShopActive(true);
    CloseSelf();
}

void UIBattlePassView::OnClosed() {
    EventPageView::OnClosed();
    Global::DispatchEvent(GlobalEvent::CheckPush);
    // The icon on the home screen is refreshed because claims and replayed levels may have changed
    // what it should show.
    UIEvent::DispatchEvent<ActivityIconView>(ActivityIconView::EventRefresh, EActivityType::BattlePass);
}

}  // namespace HotFix
