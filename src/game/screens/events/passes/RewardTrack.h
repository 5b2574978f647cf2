/// The recycling list of a pass or of the ladder: a header, one row for each step, and a footer. Steps count from 0,
/// and the header stands for step -1. An earlier item is drawn over a later one, so a row may reach into the next.
#pragma once

#include "engine/ui/LoopList.h"
#include "game/screens/Prelude.h"

namespace HotFix {

/// Bound to the node that carries the list.
class RewardTrack : public UIBaseView {
public:
    struct Painters {
        Action<const Ref<Node>&, int> row;  // with the step that the row is to show
        Action<const Ref<Node>&> header{}, footer{};
    };

    void Start(int stepCount, Painters painters);
    /// Paints every shown item anew. Nothing happens before `Start`.
    void Repaint();
    /// Empty while that step is out of view.
    Ref<Node> RowOf(int step) const;

    /// Puts the step `offset` from the leading edge of the view.
    void JumpTo(int step, float offset);
    /// Glides until the step leads the view, or until the player drags the list.
    void GlideTo(int step, float maxSpeed);
    void StopGliding() { _list->SetSnapEnabled(false); }

    /// From now on `marker` stands on the "Star" of that step's row, and hides while the row is out of view.
    Task<> UpdateStarPos(Ref<Node> marker, Delegate<int()> step);

    void Dispose() override;

private:
    Ref<LoopListItem> OnGetItemByIndex(LoopList& list, int index);
    void SortIn(const Ref<Node>& item, int index);

    Bound<LoopList> _list{this, ""};
    Painters _painters;
    int _stepCount = 0;
};

/// What the rows of the two passes have in common.
namespace PassRow {

enum class Prize { Locked, Claimable, Claimed };

/// Fills the line of progress down to the last level shown, and underlines that level. Ends any unlock animation.
void ShowProgress(const Ref<Node>& row, int id, int lastShowLevel);
/// One slot for each reward, as far as the slots go.
void FillSlots(const Ref<Node>& slots, const IntGrid& rewards);
/// Shows a track's lock, its claim button or its claimed mark.
void ShowPrize(const Ref<Node>& track, Prize prize, Action<> claim);
/// Replaces what a row's button does. It has no press animation and no sound of its own.
void OnTap(const Ref<Node>& button, Action<> action);

}  // namespace PassRow
}  // namespace HotFix
