/// Lists the game's languages under their own names. Nothing changes until the player confirms.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

struct TLanguageList;

class UISelectLanguageView : public UIDialogView {
public:
    UISelectLanguageView() : UIDialogView("uiSelectLanguage") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void AddRow(const TLanguageList& language, int index);
    void Confirm();
    void OnClose();

    Bound<Button> _closeBtn{this, "Root/Content/CloseBtn"};
    Bound<Button> _comfirmBtn{this, "Root/Content/ComfirmBtn"};
    Bound<Node> _langItem{this, "Root/Content/LangItem"};
    Bound<Node> _langContent{this, "Root/Content/LangScroll/Viewport/LangContent"};
    int _lang = 0;
    int _selectedIndex = -1;  // until a row changes
};

}  // namespace HotFix
