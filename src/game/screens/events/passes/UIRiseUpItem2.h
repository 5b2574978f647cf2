/// One step of the ladder: its rungs, its chest, and the cursor that counts the keys. The list uses a row again for
/// other steps, also while it is filling, so a fill belongs to its step and draws only while the row still shows that
/// step.
#pragma once

#include "game/managers/events/riseup/RiseUpActivity.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIRiseUpItem2 : public Component {
public:
    /// The row's component, which is added at the row's first use.
    static Ref<UIRiseUpItem2> Of(const Ref<Node>& row);

    void ShowId(int id);
    void Refresh();
    /// Moves the cursor from the keys shown to `keys`, a whole step a second, and saves how far it has come.
    Tween FillTo(int keys);
    float CursorWorldY() const { return _cursor->Position().y; }

private:
    void Init();
    const TRiseUp& Step() const { return *_activity->GetConfigById(_id); }
    void ShowKeys(float keys);
    void Claim();
    void ShowPreview();

    Ref<RiseUpActivity> _activity;
    Ref<Node> _tree, _rewardChest, _claimBtn, _completed, _expProgress, _cursor, _levelPassed;
    Ref<Text> _cursorText, _levelText;
    int _id = 0;
};

}  // namespace HotFix
