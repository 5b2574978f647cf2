/// Lets the player choose the name that the leaderboards and races show. It is an overlay, outside the dialog queue,
/// and tells the UI bus either that a name was stored or that it was closed without one, never both.
#pragma once

#include "engine/ui/InputField.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIModifyNameView : public UIDialogView {
public:
    // On the UI bus under this class, without payload.
    static constexpr auto EVENT_MODIFY_NAME = "EVENT_MODIFY_NAME";
    static constexpr auto EVENT_MODIFY_CLOSE = "EVENT_MODIFY_CLOSE";

    UIModifyNameView() : UIDialogView("uiModifyName") {}
    /// Moves the dialog in on the middle layer.
    static void Open() { Create<UIModifyNameView>()->Push()->Show(DialogAniType::MoveIn); }

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;

    Task<> OnValueChange(std::string text);
    void OnConfireModifyClick();
    void OnClickBtnClose();

    Bound<InputField> _inputName{this, "Root/Content/InputName"};
    Bound<Button> _uiConfireModify{this, "Root/Content/uiConfireModify"};
    Bound<Button> _uiBtnClose{this, "Root/Content/UButton_Close"};
};

}  // namespace HotFix
