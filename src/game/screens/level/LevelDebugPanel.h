/// The two buttons of a debug build: one wins the level at once, the other plays it by hints.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class LevelDebugPanel : public LevelPart {
public:
    using LevelPart::LevelPart;

    void RefreshButtons();

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Finish();
    void StartAutoPlayer();
    Task<> RunAutoPlayer();

    Bound<Button> _uiBtnNext{this, "Content/uiBtnNext"};
    Bound<Button> _uiBtnAI{this, "uiSafeArea/uiTop/uiBtnAI"};
    Task<> _autoPlay;
};

}  // namespace HotFix
