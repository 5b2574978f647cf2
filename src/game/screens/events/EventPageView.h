/// The full-screen page of a live event. It covers the home screen and the banner's counters, and gives the counters
/// back when it closes.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class ActivityBase;

class EventPageView : public UIDialogView {
protected:
    using UIDialogView::UIDialogView;

    /// Keeps the page unseen for a frame, in which its rectangles settle, and then lets it drop in.
    Task<> Enter();
    void HideCounters();
    static void TrackOpening(const std::string& eventName, int phase, const ActivityBase& activity);
    void CloseSelf() { UIDialogManager::Instance().Close(this); }
    void OnClosed() override;

private:
    bool _hidesCounters = false;
};

/// Lets a claimed reward pop up to `scale`, rise and fade. The bubble has the children "Icon" and "Count", and is
/// destroyed once it has faded.
void FloatReward(const Ref<Node>& bubble, const IntList& reward, float scale, float delay = 0);

}  // namespace HotFix
