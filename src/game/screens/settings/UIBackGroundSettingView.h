/// Lets the player choose the picture behind the board from those that their level has unlocked. The choice is saved
/// and announced at once, so the level changes behind the open dialog.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIBackGroundSettingView : public UIDialogView {
public:
    static constexpr auto GameBackGroundChange = "gameBackGroundChange";

    UIBackGroundSettingView();
    ~UIBackGroundSettingView() override;

    void Dispose() override;

private:
    class BackGroundItemView;

    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    Task<> BuildList();
    void MarkChoice();
    void OnClose();

    Bound<Node> _itemContent{this, "Root/Content/ScrollView/Viewport/ItemContent"};
    Bound<Button> _closeBtn{this, "Root/Content/CloseBtn"};
    std::vector<Ref<BackGroundItemView>> _backGroundItemViews;
};

}  // namespace HotFix
