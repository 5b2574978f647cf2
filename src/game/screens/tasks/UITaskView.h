/// The home window's task page: the all-time and the weekly list side by side, two tabs that slide between them, and a
/// red point on each tab that has something to claim. It follows the tasks for the whole run.
#pragma once

#include "game/managers/tasks/TabGroup.h"
#include "game/screens/Prelude.h"

namespace Engine {
class Toggle;
}

namespace HotFix {

class TaskList;

class UITaskView : public UIDialogView {
public:
    static constexpr auto ON_UITASKVIEW_DESTROY = "ON_UITASKVIEW_DESTROY";

    UITaskView() : UIDialogView("uiTask") {}

private:
    struct Tab {
        TabGroupType type;
        Ref<Toggle> toggle;
        Ref<Node> redPoint, panel;
        Ref<TaskList> list;
    };

    void ParseComponent() override;
    void ParseComponentExt() override;
    void OnActive(const Args&) override;
    void OnClosed() override;

    Tab BindTab(TabGroupType type, std::string_view name) const;
    void OnToggle(int index, bool isOn);
    void RefreshRedPoint();

    Bound<Button> _uiBtnClose{this, "Root/Content/Top/uiBtnClose"};
    Bound<Node> _center{this, "Root/Content/Center"};
    std::array<Tab, 2> _tabs;
};

}  // namespace HotFix
