/*
 * Opens the dialog that ends a ranked event and sends its analytics. OpenChest and ShowLosePanel
 * share one guard: each returns if IsShowing, and otherwise keeps the new dialog in _shown. That
 * reference is weak, so the guard lifts by itself once the dialog is gone, with no callback to
 * reset it.
 */
#include "game/screens/events/ranked/RankResultFlow.h"

#include "core/ui/UIRoot.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/screens/events/ranked/UILosePanelView.h"
#include "game/screens/shared/UIUniversalChestView.h"

namespace HotFix {
namespace {

// The numbers run against the places: place 1 gets Chest4, place 3 gets Chest2, and all places
// after it share Chest1.
EChestType ChestOf(int place) {
    switch (place) {
        case 1: return EChestType::Chest4;
        case 2: return EChestType::Chest3;
        case 3: return EChestType::Chest2;
        default: return EChestType::Chest1;
    }
}

}  // namespace

void RankResultFlow::TrackOpened(int rank, int phase) const {
    const bool isRunning = GlobalMgr::ActivityMgr().GetActivity(_event.Type)->IsJoin();
    TrackLogic::TrackEventInfo(_event.TrackName, phase, isRunning ? "running" : "finish", rank);
}

void RankResultFlow::TrackClaimed(int rank, int phase) const {
    TrackLogic::TrackEventFinish(_event.TrackName, phase, rank);
}

void RankResultFlow::OpenChest(int place, const IntGrid& rewards, const Ref<Node>& icon, Action<> onClaimed) {
    // A refused call drops its callback, so `onClaimed` does not run for it.
    if (IsShowing()) return;
    // The offer to double and the placement it reports both come from DoublingAd, so they cannot
    // disagree.
    UIUniversalChestParam chest{.IsAutoOpen = true,
                                .IsForceOpen = true,
                                .IncludeDouble = _event.DoublingAd != AdPlacement::None,
                                .BeforeFlyInPosition = icon->Position(),
                                .ChestType = ChestOf(place),
                                .TrackDoubleRvPlacement = _event.DoublingAd,
                                .TrackNormalGetCoinPoint = _event.RewardSource,
                                .CallBack_OnClaimSuccess = std::move(onClaimed)};
    chest.AddRewards(rewards);
    _shown = Ref<UIDialogView>(UIUniversalChestView::Open(chest));
}

void RankResultFlow::ShowLosePanel(int rank, bool showPlus, Action<> onClose) {
    if (IsShowing()) return;
    const UILosePanelView::Param param{_event.Type, rank, showPlus, std::move(onClose)};
    const Ref<UIDialogView> panel = UIDialogView::Create<UILosePanelView>({param});
    panel->Push(UIRoot::Instance()->UIRootTop)->Show();
    // Stored as a weak reference, which leaves the panel's lifetime to the UI.
    _shown = panel;
}

}  // namespace HotFix
