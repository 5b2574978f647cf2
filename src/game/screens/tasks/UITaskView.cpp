/*
 * Runs a dialog with two task lists on panels that lie side by side. `ParseComponent` builds the
 * tabs, and `ParseComponentExt` then places their panels and connects the events, so the order of
 * `_tabs` fixes both the place of each panel and the index its toggle reports. Opening the view
 * refreshes the red points and loads both lists.
 */
#include "game/screens/tasks/UITaskView.h"

#include "engine/ui/Toggle.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/tasks/TaskMgr.h"
#include "game/screens/tasks/TaskList.h"

namespace HotFix {
namespace {

constexpr float kPanelPitch = 1080;
// The colour is given in byte values and scaled to the range 0 to 1, so 96 becomes about 0.376.
const Color kRestingLabel = Color(96, 159, 212, 255) / 255.f;

}  // namespace

void UITaskView::ParseComponent() {
    _tabs = {BindTab(TabGroupType::AllTime, "AllTime"), BindTab(TabGroupType::Weekly, "Weekly")};
}

UITaskView::Tab UITaskView::BindTab(TabGroupType type, std::string_view name) const {
    // The tab's name fills every `{0}` in a pattern, so the nodes must follow one naming scheme:
    // "Weekly" turns `ui{0}Panel` into `uiWeeklyPanel`.
    const auto node = [&](std::string_view pattern) { return _center->Require(Format(pattern, name)); };
    const Ref<TaskList> list = Make<TaskList>(type, node("MoveLayer/ui{0}Panel/UI{0}ScrollView/Viewport/UI{0}Item"));
    list->BindView(node("MoveLayer/ui{0}Panel/UI{0}ScrollView"));
    return {type, node("ToggleGroup/uiToggle{0}")->GetComponent<Toggle>(), node("ToggleGroup/ui{0}RedPoint"),
            node("MoveLayer/ui{0}Panel"), list};
}

void UITaskView::ParseComponentExt() {
    AddClickEvent(_uiBtnClose, {this, [this] { UIDialogManager::Instance().Close(this); }});
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        const Tab& tab = _tabs[index];
        tab.toggle->onValueChanged.Add({this, &UITaskView::OnToggle, index});
        tab.panel->SetLocalPosition({kPanelPitch * static_cast<float>(index), tab.panel->LocalPosition().y, 0});
    }
    Listen(Global::Dispatcher(), TaskItem::TaskItemStateChange, {this, &UITaskView::RefreshRedPoint});
}

void UITaskView::OnActive(const Args&) {
    RefreshRedPoint();
    for (const Tab& tab : _tabs) tab.list->Load();
}

void UITaskView::OnClosed() {
    UIDialogView::OnClosed();
    UIEvent::DispatchEvent<UITaskView>(ON_UITASKVIEW_DESTROY);
}

void UITaskView::OnToggle(int index, bool isOn) {
    // A toggle also reports when it goes off; only the one going on may move the panels.
    if (!isOn) return;
    SoundExtend::PlaySound(SoundId::Click);
    for (int other = 0; other < std::ssize(_tabs); ++other) {
        const Tab& tab = _tabs[other];
        tab.panel->KillTweens();
        // The chosen panel ends at x 0 and the other keeps its distance: for index 1, panel 0 goes
        // to -1080 and panel 1 to 0. Running tweens are stopped first, so a quick second switch
        // starts from where the panels are.
        tab.panel->LocalMoveXTo(kPanelPitch * static_cast<float>(other - index), 300ms).SetEase(Ease::InOutQuad);
        tab.toggle->GetNode()->Find<Text>("Text")->color = other == index ? kWhite : kRestingLabel;
    }
    _tabs.at(index).list->Load();
}

void UITaskView::RefreshRedPoint() {
    for (const Tab& tab : _tabs) {
        const auto& groups = GlobalMgr::TaskMgr().GetTabGroup(tab.type)->TaskGroupList();
        tab.redPoint->SetActive(std::ranges::any_of(groups, [](const auto& group) { return group->HasReward(); }));
    }
}

}  // namespace HotFix
