/// The celebration that the level window plays over the board at each win. It lasts 1.3 seconds.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UICompleteAniView : public UIBaseView {
public:
    static constexpr auto UIViewName = "uiCompleteAni";

    /// The caller parents and shows it.
    static Ref<UICompleteAniView> Create(const Args& args = {});

    /// Once, from its start.
    void PlayAnimation();

private:
    Bound<Node> _uiAnim{this, "uiAnim"};
};

}  // namespace HotFix
