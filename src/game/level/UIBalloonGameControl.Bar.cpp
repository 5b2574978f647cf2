// The bar: balloons joining it, forming triples and leaving it.
#include "game/level/UIBalloonGameControl.h"
#include "framework/events/Global.h"
#include "game/level/board/Draws.h"

namespace HotFix {
namespace {

/// An effect is on its way to destroy this bar balloon together with board balloons, so it cannot join a triple too.
bool IsClaimed(const Ref<Balloon>& balloon) {
    // WaitDelete alone is not enough to tell, because AddBalloonToSlots gives the same status to
    // the members of a triple. IsInTriple separates the two cases.
    return balloon->Status == BalloonStatus::WaitDelete && !balloon->IsInTriple;
}

// Works on a copy in bar order, so callers can trim it without touching Slots. A null group gives
// an empty list.
BalloonList Unclaimed(const BalloonList* group) {
    BalloonList balloons;
    if (group) std::ranges::remove_copy_if(*group, std::back_inserter(balloons), IsClaimed);
    return balloons;
}

}  // namespace

// The new balloon must be in Slots, with its old status and IsInTriple flag reset, before
// SelectDeleteBalloons runs; otherwise it could be missed or taken for a claimed one. A triple is
// only marked here and stays in Slots until it is removed.
void UIBalloonGameControl::AddBalloonToSlots(Ref<Balloon> balloon) {
    Slots.Add(balloon);
    RemoveFirst(Layers, balloon);
    RemoveFirst(_listOutSideBalloons, balloon);
    balloon->SetBalloonStatus(BalloonStatus::Slot);
    balloon->IsInTriple = false;
    for (const auto& member : SelectDeleteBalloons(balloon)) {
        member->SetBalloonStatus(BalloonStatus::WaitDelete);
        member->IsInTriple = true;
    }
}

// Takes the first three unclaimed balloons of the kind. If one of them is still moving or already
// being deleted, the answer is empty, and a fourth balloon is not tried in its place.
BalloonList UIBalloonGameControl::SelectDeleteBalloons(const Ref<Balloon>& balloon) const {
    BalloonList triple = Unclaimed(Slots.Find(balloon->BalloonID()));
    if (std::ssize(triple) < TripleSize) return {};
    triple.resize(TripleSize);
    const bool isBusy = std::ranges::any_of(
        triple, [](const Ref<Balloon>& member) { return member->IsMoving || member->Status == BalloonStatus::Delete; });
    return isBusy ? BalloonList() : triple;
}

// The balloons left over once whole triples are set aside: of 5 unclaimed, the first 3 are dropped
// and the last 2 stay. The trimming comes before the IsDelete filter, because balloons being
// deleted still count towards their triple.
BalloonList UIBalloonGameControl::LooseInBar(int kind) const {
    BalloonList balloons = Unclaimed(Slots.Find(kind));
    balloons.erase(balloons.begin(), balloons.end() - std::ssize(balloons) % TripleSize);
    std::erase_if(balloons, [](const Ref<Balloon>& balloon) { return balloon->IsDelete(); });
    return balloons;
}

// The id serves only as a check that the bar still has such a group. The event carries the number
// of balloons passed in.
void UIBalloonGameControl::Delete(int id, BalloonList balloons) {
    if (!Slots.Find(id)) return;
    for (const auto& balloon : balloons) {
        StatisticsDeleteBalloon(balloon);
        Slots.Remove(balloon);
    }
    Global::DispatchEvent(DeleteTile, static_cast<int>(balloons.size()));
}

void UIBalloonGameControl::RemoveBalloonInSlots(BalloonList balloons) {
    for (const auto& balloon : balloons) Slots.Remove(balloon);
}

// Statistics count the balloon here only if it was on the board. The shape check comes last, so
// that its total no longer includes this balloon in either place.
void UIBalloonGameControl::RemoveBalloonFromLayer(Ref<Balloon> balloon) {
    RemoveFirst(_listOutSideBalloons, balloon);
    if (RemoveFirst(Layers, balloon)) StatisticsDeleteBalloon(balloon);
    Slots.Remove(balloon);
    CheckTotalBalloon();
}

void UIBalloonGameControl::StatisticsDeleteBalloon(const Ref<Balloon>& balloon) {
    ++_statisticsBalloons[balloon->BalloonID()];
    ++DeleteBalloonCount;
}

// Whole triples count as already gone, while claimed balloons still take up room. With 5 of a
// kind, 1 of them claimed, the result is 1 + 4 % 3 = 2.
int UIBalloonGameControl::GetSlotCount() const {
    ptrdiff_t occupied = 0;
    for (const auto& [kind, balloons] : Slots) {
        const auto claimed = std::ranges::count_if(balloons, IsClaimed);
        occupied += claimed + (std::ssize(balloons) - claimed) % TripleSize;
    }
    return static_cast<int>(occupied);
}

// A group can be present yet empty, since RemoveBalloonByAutoComplete takes balloons straight out
// of it, so both levels are checked.
Ref<Balloon> UIBalloonGameControl::GetFirstSlotBalloon() const {
    return Slots.Empty() || Slots.begin()->Balloons.empty() ? nullptr : Slots.begin()->Balloons.front();
}

}  // namespace HotFix
