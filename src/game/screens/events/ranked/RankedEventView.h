/// What the pages of the ranked events do alike. They introduce their event at the first visit, end in a chest or the
/// lose panel, and cue the home screen's next pop-up when they have closed.
#pragma once

#include "game/screens/events/EventPageView.h"
#include "game/screens/events/ranked/RankResultFlow.h"

namespace HotFix {

class RankedEventView : public EventPageView {
protected:
    RankedEventView(std::string templateName, const RankedEvent& event)
        : EventPageView(std::move(templateName)), _result(event) {}

    /// One frame after binding, as the dialog begins to fade in.
    virtual void OnOpened() = 0;
    /// The dialog has closed, and the next pop-up has not been cued yet.
    virtual void OnLeft() {}

    void OnClickInfo();
    /// A tap on `catcher` hides it together with `pop`.
    void AddDismissal(const Ref<Button>& catcher, const Ref<Node>& pop);

    RankResultFlow _result;

private:
    void Refresh(const Args& args) final;
    void OnClosed() final;
    Task<> FadeIn();
};

}  // namespace HotFix
