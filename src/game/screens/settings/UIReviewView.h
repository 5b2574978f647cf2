/// Asks for one to five stars. A rating above three goes on to the store's review and is never asked for again; a
/// lower one only closes the dialog.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIReviewView : public UIDialogView {
public:
    UIReviewView() : UIDialogView("uiReview") {}

private:
    void ParseComponentExt() override;
    Task<> Choose(int starCount);
    void Rate();
    void OnClose();

    Bound<Button> _closeBtn{this, "Root/Content/BG/CloseBtn"};
    Bound<Button> _rateBtn{this, "Root/Content/BG/RateBtn"};
    Bound<Node> _starContent{this, "Root/Content/BG/StarContent"};
    std::vector<Ref<Node>> _starList;
    int _starCount = 5;
};

}  // namespace HotFix
