/// The one dialog that hands out a chest: it flies in, opens and shows its rewards, the player claims them with or
/// without a coin bonus, and the dialog credits them and closes. It is an overlay, outside the dialog queue.
#pragma once

#include "game/screens/Prelude.h"
#include "game/screens/shared/UIUniversalChestParam.h"

namespace HotFix {

class UIUniversalChestView : public UIDialogView {
public:
    /// On the UI bus under this class, with Args {EChestType, whether it was claimed}.
    static constexpr auto EVENT_ONOPENBOX = "OnOpenBox";

    UIUniversalChestView();
    /// Creates the dialog on the middle layer and shows it.
    static Ref<UIUniversalChestView> Open(const UIUniversalChestParam& param);
};

}  // namespace HotFix
