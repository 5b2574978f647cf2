/// One item of an offer, bound to a node with the children "uiItemIcon" and "uiTxtCount". It draws what it is
/// activated with: `view->SetActive(true, {itemId, count})`, both ints.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIItemView : public UIBaseView {
public:
    int ItemId = 0;

private:
    void OnActive(const Args& args) override;

    Bound<Image> _uiIcon{this, "uiItemIcon"};
    Bound<Text> _uiTxtCount{this, "uiTxtCount"};
};

}  // namespace HotFix
