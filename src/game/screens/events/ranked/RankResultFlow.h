/// The end of a ranked event: the chest for a rewarded place, or the lose panel, and what analytics hears of it.
/// Only one of the two is up at a time, however often a screen asks, so a reward cannot be handed out twice.
#pragma once

#include "game/contracts/EActivityType.h"
#include "game/contracts/Placements.h"
#include "game/screens/Prelude.h"

namespace HotFix {

struct RankedEvent {
    EActivityType Type;
    const char* TrackName;
    ItemPlacement RewardSource;
    AdPlacement DoublingAd = AdPlacement::None;  // None: its chest offers no multiplier
};

class RankResultFlow {
public:
    explicit RankResultFlow(const RankedEvent& event) : _event(event) {}

    const RankedEvent& Event() const { return _event; }
    /// The chest or the lose panel is on screen.
    bool IsShowing() const { return static_cast<bool>(_shown.Lock()); }

    void TrackOpened(int rank, int phase = 1) const;
    void TrackClaimed(int rank, int phase = 1) const;

    /// Flies the chest of `place` in from `icon`. `onClaimed` runs in the frame in which the rewards are credited.
    void OpenChest(int place, const IntGrid& rewards, const Ref<Node>& icon, Action<> onClaimed);
    void ShowLosePanel(int rank, bool showPlus, Action<> onClose);

private:
    RankedEvent _event;
    Weak<UIDialogView> _shown;
};

}  // namespace HotFix
