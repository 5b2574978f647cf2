/// When few balloons are left, a button takes the place of the boosters and offers to finish the level. Pressed, it
/// sweeps every balloon into the bar; from then on nothing can be tapped and the clock stands still.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class AutoComplete : public LevelPart {
public:
    using LevelPart::LevelPart;

    bool IsRunning() const { return _isAutoComplete; }

    /// Brings the boosters back for a new play.
    void Reset();
    /// Makes the offer if the rules allow it.
    void CheckAutoCollect();
    /// Takes it back once the board is empty.
    void CheckHideAutoCollect();
    void ShrinkButton();

private:
    void ParseComponentExt() override;
    void HideButton();
    void DoAutoComplete();
    Task<> Collect(Ref<Balloon> balloon, int index);
    Task<> FlyIntoBar(Ref<Node> view);

    Bound<Node> _uiPropsRect{this, "Content/uiPropsRect"};
    Bound<Button> _uiBtnAutoComplete{this, "Content/uiBtnAutoComplete"};
    bool _isAutoComplete = false;
    int _flightCount = 0;
};

}  // namespace HotFix
