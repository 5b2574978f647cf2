/*
 * Fills one tab's task rows and pays out a finished task when its button is pressed. The list
 * clones a bound row template, and each active row finds its chain by using its own index in the
 * tab's group list. `Load` therefore sorts that list before it fills the rows. A claim does not
 * repaint its row: the list listens for the task state event and fills all the rows again.
 */
#include "game/screens/tasks/TaskList.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/tasks/TaskMgr.h"
#include "game/player/DB.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

// A claimed row hides its slider, so its name moves from y 45, above the bar, down to y 0.
const Vec3 kNameAboveBar{-65, 45, 0}, kNameAlone{-65, 0, 0};

/// Shows the current task of the chain at its index, and pays it out.
class TaskRow : public ListItemBase {
public:
    explicit TaskRow(TabGroupType tab) : _tab(tab) {}

    Ref<ListItemBase> Clone(const Ref<Node>& instance) override {
        // The clone needs the tab as well as its view, because `OnActive` reads the group list
        // through `_tab`.
        const Ref<TaskRow> row = Make<TaskRow>(_tab);
        row->BindView(instance);
        return row;
    }

private:
    void ParseComponentExt() override { _uiBtnReward->onClick.Add({this, &TaskRow::Claim}); }
    void OnActive(const Args&) override;
    void ShowState(TaskItemState state);
    void Claim();

    Bound<Image> _uiIcon{this, "uiIcon"};
    Bound<Text> _uiName{this, "uiName"};
    Bound<Slider> _uiSlider{this, "uiSlider"};
    Bound<Text> _uiSliderTxt{this, "uiSliderTxt"};
    Bound<Button> _uiBtnReward{this, "uiBtnReward"};
    Bound<Node> _uiImgWaiting{this, "uiBtnReward/uiImgWaiting"};
    Bound<Node> _uiTxtReward{this, "uiBtnReward/uiTxtReward"};
    Bound<Node> _uiTxtClaim{this, "uiBtnReward/uiTxtClaim"};
    Bound<Image> _uiImgRewardIcon{this, "uiBtnReward/reward/uiImgRewardIcon"};
    Bound<Text> _uiTxtRewardNum{this, "uiBtnReward/reward/uiTxtRewardNum"};
    Bound<Node> _uiComplete{this, "uiComplete"};

    TabGroupType _tab;
    Ref<TaskItem> _task;
};

void TaskRow::OnActive(const Args&) {
    const auto& groups = GlobalMgr::TaskMgr().GetTabGroup(_tab)->TaskGroupList();
    // The list is read afresh on each activation, so a row whose index lies past its end hides
    // itself instead of reading out of range.
    if (Index >= std::ssize(groups)) return SetActive(false);
    _task = groups.at(Index)->CurrentTask();

    const int target = _task->TargetNum();
    // A finished task shows its full target whatever its progress says: with target 5 and progress
    // 7 the row reads 5/5 and the slider stands at 1.
    const int done = _task->State() == TaskItemState::Finish ? target : _task->Progress();
    _uiName->SetText(Format(LangMgr::GetTxt(_task->Desc()), target));
    _uiSlider->SetValue(static_cast<float>(done) / static_cast<float>(target));
    _uiSliderTxt->SetText(Format("{0}/{1}", done, target));
    // The reward is read by position: the item comes first and its amount second.
    _uiImgRewardIcon->SetSprite(ItemSprite(_task->Reward().at(0)));
    _uiTxtRewardNum->SetText(Format("x{0}", _task->Reward().at(1)));
    SetSprite(_uiIcon, _task->Icon());
    ShowState(_task->State());
    // The layout is rebuilt last, once the amount's text and the visibility of the row's parts are
    // settled.
    Layout::Rebuild(_uiTxtRewardNum->GetNode()->Parent());
}

void TaskRow::ShowState(TaskItemState state) {
    // With neither flag set the task is still running, and the button shows its waiting image. In
    // the claimed state the texts inside the button do not matter, since the button itself is
    // hidden.
    const bool claimable = state == TaskItemState::Finish, claimed = state == TaskItemState::Claimed;
    _uiSlider->GetNode()->SetActive(!claimed);
    _uiSliderTxt->GetNode()->SetActive(!claimed);
    _uiBtnReward->GetNode()->SetActive(!claimed);
    _uiImgWaiting->SetActive(!claimable && !claimed);
    _uiTxtReward->SetActive(!claimable);
    _uiTxtClaim->SetActive(claimable);
    _uiComplete->SetActive(claimed);
    _uiName->GetNode()->SetLocalPosition(claimed ? kNameAlone : kNameAboveBar);

    // The list makes every row it has filled opaque, so the fade has to come after that.
    Tween::KillAll(GetComponent<CanvasGroup>());
    // Other states need no fade back, as the list has already made the row opaque.
    if (claimed) Root->FadeTo(0.5f, 10ms);
}

void TaskRow::Claim() {
    // The local reference keeps the check, the payout and the claim on the same task, even if the
    // row is given another one on the way.
    const Ref<TaskItem> task = _task;
    // The button can be pressed while the task is still running, so the state decides here whether
    // anything is paid.
    if (!task || task->State() != TaskItemState::Finish) return;
    const ItemPlacement placement =
        _tab == TabGroupType::Weekly ? ItemPlacement::weeklytask : ItemPlacement::alltimetask;
    DB::User().AddItem(ToItem(task->Reward().at(0)), task->Reward().at(1), DB::User().Level, placement);
    UITopBannerView::FlyItem(ItemID::Coin);
    task->Claim();
    SoundExtend::PlaySound(SoundId::Click);
}

}  // namespace

TaskList::TaskList(TabGroupType tab, const Ref<Node>& rowTemplate) : _tab(tab), _rowTemplate(Make<TaskRow>(tab)) {
    _rowTemplate->BindView(rowTemplate);
}

void TaskList::ParseComponentExt() {
    // The event is not filtered by tab, so a change in either tab's tasks reloads this list.
    Listen(Global::Dispatcher(), TaskItem::TaskItemStateChange, {this, &TaskList::Load});
}

Task<> TaskList::Load() {
    co_await WhileAlive(this);
    co_await NextFrame();
    TabGroup& tab = *GlobalMgr::TaskMgr().GetTabGroup(_tab);
    // Sorting has to come before the reload, because each row looks up its chain by position while
    // it is being filled.
    tab.Sort();
    Reload(static_cast<int>(tab.TaskGroupList().size()), _rowTemplate,
           [](const Ref<ListItemBase>& row) { row->SetActive(true); });
}

}  // namespace HotFix
