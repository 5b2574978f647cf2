/// Shows how far it is to the next level chest or star chest, with a button that starts the next level. It is opened
/// with {PageType}.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIChestToLevelView : public UIDialogView {
public:
    enum class PageType { LevelBox, StarBox };

    UIChestToLevelView() : UIDialogView("uiChestToLevel") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnActive(const Args& args) override;
    void ShowStarBox();
    void ShowLevelBox();
    void OnLevel();
    void OnClose();

    Bound<Node> _starPanel{this, "Root/Content/StarPanel"};
    Bound<Node> _boxPanel{this, "Root/Content/BoxPanel"};
    Bound<Text> _uiTxtDesc{this, "Root/Content/UText_Desc"};
    Bound<Button> _uiBtnLevel{this, "Root/Content/UButton_level"};
    Bound<Text> _uiTxtLevel{this, "Root/Content/UButton_level/uiBntClaimText"};
    Bound<Button> _uiBtnClose{this, "Root/Content/UButton_Close"};

    PageType _pageType = PageType::LevelBox;
};

}  // namespace HotFix
