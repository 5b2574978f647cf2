/*
 * Shows a chain of chests moving along six places. Open fills the places from the current chest
 * on; after that the activity's OnClaimedChest event drives the row: the rewards float up, the
 * claimed slot shrinks, the rest slide one place forward and a further chest comes in behind. An
 * index in _rewardItemViewList is also a place, except during that animation, when the claimed
 * slot is still in front. Path, unlocking and finish text are brought up to date after it has been
 * erased.
 */
#include "game/screens/events/chests/UIInfiniteRewardView.h"

#include "framework/extensions/TransformExtensions.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UIRewardItemsBubbleView.h"

namespace HotFix {
namespace {

// Places count from 0, so there are six of them and five legs of path between.
constexpr int kLastPlace = 5;

/// Up to four rewards stand in pairs, from the top down.
Vec3 BubblePlace(int index, int count) {
    if (count == 1) return Vec3(0);
    // Four rewards land at (-40, 140), (40, 140), (-40, 0) and (40, 0); two use only the lower
    // pair of places.
    return {index % 2 == 0 ? -40 : 40, count > 2 && index < 2 ? 140 : 0, 0};
}

}  // namespace

void UIInfiniteRewardView::ParseComponentExt() {
    AddClickEvent(_uButtonClose, {this, [this] { CloseSelf(); }});
    AddClickEvent(_uiBtnRewardMask, &UIInfiniteRewardView::OnClickBubbleMask);
    _infiniteReward = GlobalMgr::ActivityMgr().GetActivity<InfiniteRewardActivity>();
    // Kept in a variable so that the very same handler can be removed when the page is destroyed.
    const Action<Ref<InfiniteChest>> onClaimed{this, &UIInfiniteRewardView::OnClaimChestHandler};
    _infiniteReward->OnClaimedChest.Add(onClaimed);
    WhenDestroyed([chain = _infiniteReward, onClaimed] { chain->OnClaimedChest.Remove(onClaimed); });
    HideCounters();
}

void UIInfiniteRewardView::RegisterUIEvent() {
    AddEventListener<UIRewardItemView>(UIRewardItemView::ON_CLICK_DETAIL,
                                       {this, &UIInfiniteRewardView::OnClickChestDetail});
}

Task<> UIInfiniteRewardView::Open() {
    co_await WhileAlive(this);
    co_await Enter();
    _infiniteReward->FinishPush();
    TrackOpening(kEventName, _infiniteReward->CurrentDay(), *_infiniteReward);
    _rewardDetailContent->SetActive(false);
    _uiTxtFinish->SetActive(false);
    ActiveFirstChest();
    for (int index = 0; index <= kLastPlace; ++index) {
        const auto chest = _infiniteReward->GetChest(_infiniteReward->CurrentChestId() + index);
        if (chest) AddSlot(chest, PlaceOf(index));
    }
    ShowPath();
    RunTimer();
    CheckEnd();
}

Ref<Node> UIInfiniteRewardView::AddSlot(const Ref<InfiniteChest>& chest, Vec3 position) {
    const Ref<Node> node = _slotTemplate->Clone(_uiItemsContainer);
    node->SetName(fmt::format("Chest{}", chest->Id));
    node->SetPosition(position);
    node->SetActive(true);
    const auto slot = Bind<UIRewardItemView>(node);
    slot->RefreshUI(chest);
    // Must come before the push: the list is empty only for the first slot, which is the one left
    // bright.
    slot->SetDark(!_rewardItemViewList.empty());
    _rewardItemViewList.push_back(slot);
    return node;
}

void UIInfiniteRewardView::RunTimer() {
    const DateTime end{_infiniteReward->EndTimeTicks()};
    _timeLeft.Start(_uiTxtCountDown, [end] { return end - Clock::Now(); }, {this, [this] { CloseSelf(); }});
}

void UIInfiniteRewardView::ActiveFirstChest() {
    if (const auto chest = _infiniteReward->GetChest(_infiniteReward->CurrentChestId())) chest->IsLocked = false;
}

void UIInfiniteRewardView::CheckEnd() {
    if (!_rewardItemViewList.empty()) return;
    _uiRewards->SetActive(false);
    _uiTxtFinish->SetActive(true);
}

// Near the end of a trail fewer chests are left than there are places: the path then leads from the last of them to a
// mark in the next place.
void UIInfiniteRewardView::ShowPath() {
    const int stops = static_cast<int>(_rewardItemViewList.size());
    // Six stops need five legs and no mark; three stops get three legs with the mark in place 3;
    // no stops leave neither.
    const bool ends = stops > 0 && stops <= kLastPlace;
    const int legs = ends ? stops : std::max(stops - 1, 0);
    for (const char* layer : {"Edge", "Face"}) {
        const Ref<Node> parts = _uiPath->Require(layer);
        for (int leg = 0; leg < kLastPlace; ++leg) parts->Child(leg)->SetActive(leg < legs);
    }
    if (!ends) return _uiTrailEnd->SetActive(false);
    // A mark already shown slides along with the slots; a new one is put straight into its place.
    if (_uiTrailEnd->IsActive()) {
        _uiTrailEnd->MoveTo(PlaceOf(stops), 200ms);
    } else {
        _uiTrailEnd->SetPosition(PlaceOf(stops));
        _uiTrailEnd->SetActive(true);
    }
}

Task<> UIInfiniteRewardView::OnClaimChestHandler(Ref<InfiniteChest> chest) {
    co_await WhileAlive(this);
    if (_rewardItemViewList.empty()) co_return;  // A late purchase can arrive before the slots are made.
    ShowRewardBubble(chest);
    co_await Delay(600ms);
    // The claimed slot stays in the list until the loop is done, so that each index still names
    // the place a slot is leaving.
    for (int index = 0; index < std::ssize(_rewardItemViewList); ++index) {
        co_await Delay(100ms);
        MoveUp(index);
    }
    co_await Delay(200ms);
    BringInNextChest();
    _rewardItemViewList.erase(_rewardItemViewList.begin());
    ShowPath();
    // From here on OnClickClaim accepts the next chest, whose presses were ignored while it was
    // locked and the row was moving.
    ActiveFirstChest();
    CheckEnd();
}

void UIInfiniteRewardView::MoveUp(int index) {
    const Ref<UIRewardItemView>& slot = _rewardItemViewList.at(static_cast<size_t>(index));
    if (index == 0) {
        // The callback holds a reference of its own, since the list can let go first: with one
        // slot left it is erased after 200 ms, before the 300 ms shrink ends.
        slot->Root->ScaleTo(0, 300ms).OnComplete([slot] { Destroy(slot); });
        return;
    }
    const Tween slide = slot->Root->MoveTo(PlaceOf(index - 1), 200ms);
    // The slot from place 1 is now the current one, so its lock falls on arrival.
    if (index == 1) slide.OnComplete([slot] { slot->PlayDropLockAni(); });
}

void UIInfiniteRewardView::BringInNextChest() {
    const auto chest = _infiniteReward->GetChest(_infiniteReward->CurrentChestId() + kLastPlace);
    if (!chest) return;
    const Vec3 place = PlaceOf(kLastPlace);
    // The new slot starts one further step beyond the last place: if places 4 and 5 were at x 400
    // and 500, it would start at 600.
    const Ref<Node> slot = AddSlot(chest, place + (place - PlaceOf(kLastPlace - 1)));
    slot->SetLocalScale({0, 0, 1});
    slot->MoveTo(place, 200ms);
    slot->ScaleTo(1, 200ms);
}

Task<> UIInfiniteRewardView::ShowRewardBubble(Ref<InfiniteChest> chest) {
    co_await WhileAlive(this);
    TransformExtensions::DestroysInChildren(_uiBubbleArea);
    const IntGrid rewards = ZipRewards(chest->Config->ItemType, chest->Config->ItemNum);
    for (int index = 0; const IntList& reward : rewards) {
        co_await Delay(100ms);
        const Ref<Node> bubble = _uiBubbleItem->Clone(_uiBubbleArea);
        bubble->SetLocalPosition(BubblePlace(index++, static_cast<int>(rewards.size())));
        FloatReward(bubble, reward, 2);
    }
}

void UIInfiniteRewardView::OnClickChestDetail(const BaseEvent& event) {
    const auto slot = event.evtObj.TryAs<Ref<UIRewardItemView>>().value_or(nullptr);
    if (!slot) return;
    const Vec3 point = slot->DetailTransformPosition();
    _rewardDetailContent->SetPosition(point);
    _rewardDetailContent->SetActive(true);

    using enum UIRewardItemsBubbleView::Toward;
    // The countdown's x divides the page: a slot to the right of it opens its bubble toward the
    // left, the others toward the right.
    const auto bubble = UIRewardItemsBubbleView::Open(
        {.BubbleToward = point.x > _uiTxtCountDown->GetNode()->Position().x ? Left : Right,
         .WorldPosition = point,
         .Ids = slot->Chest().Config->ItemType,
         .Nums = slot->Chest().Config->ItemNum});
    // The bubble takes the press that closes it; left up, the unseen mask would take the next one too.
    bubble->OnClosedEvent = [mask = Ref<Node>(_rewardDetailContent)] {
        // The mask may be gone by the time the bubble closes.
        if (mask) mask->SetActive(false);
    };
}

void UIInfiniteRewardView::OnClosed() {
    EventPageView::OnClosed();
    Global::DispatchEvent(GlobalEvent::CheckPush);
}

}  // namespace HotFix
