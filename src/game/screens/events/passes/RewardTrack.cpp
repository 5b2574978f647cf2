/*
 * Maps the steps of a reward pass onto a recycling list and lets the page that owns it paint each
 * item. `Start` hands over the painters and sizes the list; from then on the list asks
 * `OnGetItemByIndex` for an item whenever one comes into view, and that picks the prefab, calls
 * the painter and puts the item in drawing order. Jumps, glides and `RowOf` take steps and turn
 * them into list indices. The `PassRow` functions paint parts of a row and write both outcomes of
 * each condition, since a recycled node still carries its previous step.
 */
#include "game/screens/events/passes/RewardTrack.h"

#include "engine/anim/Animator.h"
#include "game/screens/shared/ItemDisplay.h"
#include "shell/ui/ImageRatioScaler.h"

namespace HotFix {
namespace {

constexpr auto kHeader = "ItemPrefab1";
constexpr auto kRow = "ItemPrefab2";
constexpr auto kFooter = "ItemPrefab3";

// The header takes index 0, so step 0 is item 1 and step -1 is the header itself.
int IndexOf(int step) {
    return step + 1;
}

}  // namespace

void RewardTrack::Start(int stepCount, Painters painters) {
    _stepCount = stepCount;
    _painters = std::move(painters);
    // Two more than the steps, for header and footer: 30 steps make 32 items, with the footer at
    // index 31. The fields above are set first because `OnGetItemByIndex` reads both.
    _list->Init(stepCount + 2, {this, &RewardTrack::OnGetItemByIndex});
    _list->onBeginDrag.Add({this, &RewardTrack::StopGliding});
}

void RewardTrack::Dispose() {
    _painters = {};  // They hold the page, which holds this track.
    UIBaseView::Dispose();
}

void RewardTrack::Repaint() {
    if (_list->ItemCount() > 0) _list->RefreshAllShownItems();
}

Ref<Node> RewardTrack::RowOf(int step) const {
    const Ref<LoopListItem> item = _list->ShownItem(IndexOf(step));
    return item ? item->GetNode() : nullptr;
}

void RewardTrack::JumpTo(int step, float offset) {
    // A snap still running would pull the list away from the place it is put.
    StopGliding();
    _list->MovePanelToItemIndex(IndexOf(step), offset);
}

void RewardTrack::GlideTo(int step, float maxSpeed) {
    _list->SetSnapEnabled(true);
    _list->SetSnapTarget(IndexOf(step), maxSpeed);
}

Task<> RewardTrack::UpdateStarPos(Ref<Node> marker, Delegate<int()> step) {
    co_await WhileAlive(this);
    while (true) {
        // Waits until late in the frame so that the marker follows where the row has got to, and
        // asks for `step` anew each time because the level can change while the page is open.
        co_await LateInFrame();
        const Ref<Node> row = RowOf(step());
        const Ref<Node> star = row ? row->Find("Star") : nullptr;
        marker->SetActive(static_cast<bool>(star));
        if (star) marker->SetPosition(star->Position());
        co_await NextFrame();
    }
}

Ref<LoopListItem> RewardTrack::OnGetItemByIndex(LoopList& list, int index) {
    const bool isHeader = index == 0, isFooter = index > _stepCount;
    const Ref<LoopListItem> item = list.NewItem(isHeader ? kHeader : isFooter ? kFooter : kRow);
    const Ref<Node> node = item->GetNode();
    if (isHeader) {
        _painters.header(node);
    } else if (isFooter) {
        _painters.footer(node);
    } else {
        _painters.row(node, index - 1);
    }
    SortIn(node, index);
    return item;
}

// Later siblings are drawn on top, so siblings must run from the highest index to the lowest.
// Moving each shown item to the front in turn reverses them: 3, 4, 5 become 5, 4, 3. A new item 6
// then goes first, beneath them all, and a new item 2 goes last, above them all.
void RewardTrack::SortIn(const Ref<Node>& item, int index) {
    const auto& shown = _list->ShownItems();
    for (const Ref<LoopListItem>& other : shown) other->GetNode()->SetAsFirstSibling();
    if (shown.empty()) return;
    index > shown.front()->Index() ? item->SetAsFirstSibling() : item->SetAsLastSibling();
}

void PassRow::ShowProgress(const Ref<Node>& row, int id, int lastShowLevel) {
    // A running animator would overwrite the scales set below.
    if (const auto animator = row->GetComponent<Animator>()) animator->SetEnabled(false);
    const bool isLast = id == lastShowLevel;
    row->Require("ExpBar")->SetLocalScale({1, id <= lastShowLevel, 1});
    row->Require("Line")->SetLocalScale({isLast, 1, 1});
    row->Require("ThinLine")->SetLocalScale({!isLast, 1, 1});
}

void PassRow::FillSlots(const Ref<Node>& slots, const IntGrid& rewards) {
    for (size_t index = 0; const Ref<Node>& slot : slots->Children()) {
        // Slots beyond the last reward get null and are hidden; rewards beyond the last slot are
        // dropped. Each reward must hold at least two numbers, item and count.
        const IntList* reward = index < rewards.size() ? &rewards[index++] : nullptr;
        slot->SetActive(reward &&
                        ShowItem(slot->GetComponent<Image>(), slot->Find<Text>("Text"), reward->at(0), reward->at(1)));
        if (const auto scaler = slot->GetComponent<Shell::ImageRatioScaler>(); scaler && reward) scaler->Refresh();
    }
}

void PassRow::ShowPrize(const Ref<Node>& track, Prize prize, Action<> claim) {
    track->Require("ImgLocked")->SetActive(prize == Prize::Locked);
    track->Require("ImgClaimed")->SetActive(prize == Prize::Claimed);
    track->Require("BtnClaim")->SetActive(prize == Prize::Claimable);
    // Passing null still clears the button, so a claim left from the step this node showed before
    // cannot fire.
    OnTap(track->Require("BtnClaim"), prize == Prize::Claimable ? std::move(claim) : nullptr);
}

void PassRow::OnTap(const Ref<Node>& button, Action<> action) {
    auto& onClick = button->GetComponent<Button>()->onClick;
    // Rows are painted again and again. Without this the handlers would pile up and one tap would
    // run them all.
    onClick.Clear();
    if (action) onClick.Add(std::move(action));
}

}  // namespace HotFix
