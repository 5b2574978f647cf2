/// Shows the illustrated pages that explain a live event or a new kind of balloon. A page covers the screen and closes
/// at a tap anywhere. A page that cannot be shown does not count as seen.
#pragma once

#include "framework/Singleton.h"
#include "game/contracts/EActivityType.h"

namespace HotFix {

struct TGuideStep;

class IntroduceMgr : public Singleton<IntroduceMgr> {
public:
    // Sent under UIBalloonGameWindow with the step's id, a std::string.
    static constexpr auto FuncBalloonGuideStart = "funcBalloonGuideStart";
    static constexpr auto FuncBalloonGuideEnd = "funcBalloonGuideEnd";

    /// An automatic call shows the page only if it was never shown.
    void ShowActivityIntroduce(EActivityType activityId, bool isAutoOpen);
    /// The step is done when the player closes its page.
    void ShowFunctionBalloonIntroWithGuide(const TGuideStep& guideStep);
};

}  // namespace HotFix
