/// What the full-screen dialogs of the ranked events do alike. They hide the top banner's counters while they are open,
/// fade themselves in, and cue the home screen's next pop-up when they have closed.
#pragma once

#include "game/screens/events/ranked/RankResultFlow.h"

namespace HotFix {

class RankedEventView : public UIDialogView {
protected:
    RankedEventView(std::string templateName, const RankedEvent& event)
        : UIDialogView(std::move(templateName)), _result(event) {}

    /// One frame after binding, as the dialog begins to fade in.
    virtual void OnOpened() = 0;
    /// The dialog has closed, and the next pop-up has not been cued yet.
    virtual void OnLeft() {}

    void OnClickInfo();
    void CloseSelf() { UIDialogManager::Instance().Close(this); }
    /// A tap on `catcher` hides it together with `pop`.
    void AddDismissal(const Ref<Button>& catcher, const Ref<Node>& pop);

    RankResultFlow _result;

private:
    void Refresh(const Args& args) final;
    void OnClosed() final;
    Task<> FadeIn();
};

}  // namespace HotFix
