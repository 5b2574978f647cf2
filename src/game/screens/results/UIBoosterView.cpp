/*
 * Fills the booster dialog and turns the player's choices into a level start. Refresh stores the
 * parameter and starts Fill, which builds a slot for each entry of the booster model, then shows
 * the winning streak and the double-collect badge. OnActive restocks the slots that exist and
 * starts CheckGuides. Both tasks spread over several frames, so neither may count on the other
 * being done. OnPlay puts the chosen ids into the stored parameter and hands it to RuntimeUtils,
 * while OnClose acts by where the dialog was opened from.
 */
#include "game/screens/results/UIBoosterView.h"

#include "core/resources/ResourceManager.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/time/DateUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/GuideId.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/GuideMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/models/BoosterDataModel.h"
#include "game/screens/results/BoosterItemView.h"
#include "game/screens/results/LevelDialogs.h"
#include "game/screens/results/UIWinningStreakView.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UIGuideView.h"

namespace HotFix {
namespace {

constexpr int kTextPlay = 10297;
constexpr int kTextTryAgain = 10719;
constexpr int kTextUnlocksAtLevel = 10733;

constexpr auto kSlotTemplate = "UI/Componet/uiBoosterItem";
/// The guide of each slot, from the left.
constexpr std::array kSlotGuides{GuideId::Rocket, GuideId::Hourglass};
constexpr float kArrowDistance = 2;  // world units

const std::map<EActivityType, std::string> kDoubleCollectIcons{{EActivityType::BalloonPass1, "collect_img_icon_1"},
                                                               {EActivityType::BalloonPass2, "collect_img_icon_2"},
                                                               {EActivityType::BalloonPass3, "collect_img_icon_3"}};

Ref<BalloonPassActivity> BalloonPassNow() {
    return GlobalMgr::ActivityMgr().GetActivity<BalloonPassActivity>();
}

bool IsGuideDue(const char* id) {
    return GuideMgr::Instance().IsExist(id, DB::User().Level);
}

/// The arrow stands on the left of the target for a `side` of -1, on its right for 1.
void PointAt(const char* guide, const Ref<Node>& target, float side, float textLift) {
    UIGuideView::I()
        ->Show({guide, {target}, target->Position() + Vec3(side * kArrowDistance, 0, 0), Vec3(side, 1, 1)})
        ->UpdateTxtDescPosition(target, {0, textLift, 0}, UIGuideView::kAbove);
}

}  // namespace

UIBoosterView::UIBoosterView() : UIDialogView("uiBooster") {}
UIBoosterView::~UIBoosterView() = default;

void UIBoosterView::Dispose() {
    // The list is emptied before the first slot is destroyed, so nothing that runs meanwhile finds
    // a dead slot in it.
    for (const auto& slot : std::exchange(_listBoosterItem, {})) Destroy(slot);
    UIDialogView::Dispose();
}

void UIBoosterView::ParseComponentExt() {
    AddClickEvent(_uiBtnWinningStreakInfo, &UIBoosterView::OnWinningStreakInfo);
    AddClickEvent(_uiBtnPlay, &UIBoosterView::OnPlay);
    AddClickEvent(_uiBtnClose, &UIBoosterView::OnClose);
}

void UIBoosterView::RegisterUIEvent() {
    // The streak dialog's play event runs the same OnPlay as the button here, so the boosters
    // chosen in this dialog go along.
    AddEventListener<UIWinningStreakView>(UIWinningStreakView::UIWinningStreakPlayGame, {this, &UIBoosterView::OnPlay});
}

void UIBoosterView::Refresh(const Args& args) {
    _boosterData = args.Get<BoosterViewParam>(0);
    // Nothing waits for this task, so other methods can run while the slot list is still empty or
    // half filled.
    Fill();
}

void UIBoosterView::OnActive(const Args&) {
    for (const auto& slot : _listBoosterItem) slot->Restock();
    CheckGuides();
}

Task<> UIBoosterView::Fill() {
    co_await WhileAlive(this);
    // If a slot cannot be loaded the fill ends here, and title, streak and badge are left as they
    // were.
    if (!co_await BuildSlots()) co_return;
    const bool isReplay = _boosterData.BoosterSource == BoosterDialogSource::Revive;
    _uiTxtTitle->SetText(LevelDialogs::Title(_boosterData.GameParam.Type, _boosterData.GameParam.Level));
    _uiTxtPlay->SetText(LangMgr::GetTxt(isReplay ? kTextTryAgain : kTextPlay));
    ShowWinningStreak();

    // A guide takes a slot out of the row and puts it back in front, which must not move the others.
    co_await DelayFrames(2);
    // The two frames before this give the row time to place the new slots; once it is off they
    // keep those places.
    _uiBoosterItemParent->GetComponent<HorizontalLayout>()->SetEnabled(false);
    ShowDoubleCollect();
}

Task<bool> UIBoosterView::BuildSlots() {
    co_await WhileAlive(this);
    // The order of the dictionary is the order of the slots, and kSlotGuides relies on it: its
    // first guide belongs to the first slot.
    for (const auto& [itemId, booster] : BoosterDataModel::Instance().DictBoosterItemData()) {
        const auto instance = co_await ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath(kSlotTemplate));
        if (!instance) co_return false;
        const auto slot = Bind<BoosterItemView>(instance);
        slot->SetParent(_uiBoosterItemParent)->SetActive(true, {&booster});
        _listBoosterItem.push_back(slot);
    }
    co_return true;
}

void UIBoosterView::ShowWinningStreak() {
    constexpr int kSteps = UIWinningStreakView::kSteps;
    const BoosterDataModel& model = BoosterDataModel::Instance();
    const bool isUnlocked = model.WinningStreakUnlock();
    const int streak = isUnlocked ? DB::DBBoosterData().WinningStreak() : 0;
    // Caps the bar and its text only: a streak of kSteps + 2 shows a full bar, while the icon
    // below is chosen by the uncapped streak.
    const int steps = std::min(streak, kSteps);

    _uiWinningStreakItemIcon->SetAlpha(isUnlocked ? 1 : BoosterItemView::kLockedAlpha);
    _uiTxtWinningStreakUnlockTips->SetActive(isUnlocked);
    _uiBtnWinningStreakInfo->GetNode()->SetActive(isUnlocked);
    _uiLockedNode->SetActive(!isUnlocked);
    _uiWinningStreakSlider->SetFillAmount(static_cast<float>(steps) / kSteps);
    _uiTxtWinningStreakSlider->SetText(isUnlocked ? Format("{0}/{1}", steps, kSteps) : "");
    // Below a streak of 2 the icon keeps its sprite. A locked streak counts as 0 and so never gets
    // here.
    if (streak >= 2) _uiWinningStreakItemIcon->SetSprite(ItemSprite(model.GetWinningStreakItem(streak)));
    if (!isUnlocked) {
        const int unlockLevel = Config().cfgTConstant.WinningStreakRewardUnlockLevel;
        _uiTxtWinningStreakUnlock->SetText(Format(LangMgr::GetTxt(kTextUnlocksAtLevel), unlockLevel));
    }
}

void UIBoosterView::ShowDoubleCollect() {
    const auto pass = BalloonPassNow();
    _uiDoubleNode->SetActive(pass && pass->IsDoubleCollect());
    // Past this line pass is set, since the node was switched on only for an existing pass.
    if (!_uiDoubleNode->IsActive()) return;
    if (const auto icon = kDoubleCollectIcons.find(pass->Type()); icon != kDoubleCollectIcons.end()) {
        SetSprite(_uiDoubleIcon, icon->second);
    }
    // The end time is read from the pass on every tick, so a change to it shows at the next one.
    _doubleActivityTimer.EverySecond({this, [pass, this] { TickDoubleCollect(pass->DoubleCollectEndTime()); }});
}

void UIBoosterView::TickDoubleCollect(DateTime endTime) {
    const TimeSpan left = endTime - Clock::Now();
    // Exactly zero still shows as 00:00:00; the node goes with the first tick past the end.
    if (left < TimeSpan()) {
        _doubleActivityTimer.Stop();
        return _uiDoubleNode->SetActive(false);
    }
    _uiTxtDoubleCoolDown->SetText(DateUtils::FormatTimeSpan(left, BoosterItemView::kTimeFormat));
}

Task<> UIBoosterView::CheckGuides() {
    co_await WhileAlive(this);
    co_await DelayFrames(10);
    // A node that is lifted while the dialog still moves would be left beside its place.
    co_await WaitUntil({this, [this] { return !IsPlaying; }});
    // The dialog may have been hidden during the waits above.
    if (!Root->IsActive()) co_return;

    if (IsGuideDue(GuideId::WinningStreak)) PointAt(GuideId::WinningStreak, _uiBtnWinningStreakInfo->GetNode(), -1, 1);
    // Takes the first due guide only, so the slots are taught one per check, Rocket before
    // Hourglass.
    const auto due = std::ranges::find_if(kSlotGuides, IsGuideDue);
    const auto index = static_cast<size_t>(due - kSlotGuides.begin());
    // The index serves both lists. If only Hourglass is due, it is 1 and means the second slot;
    // with fewer than two slots built, nothing is shown.
    if (due != kSlotGuides.end() && index < _listBoosterItem.size()) PointAt(*due, _listBoosterItem[index]->Root, 1, 2);
}

void UIBoosterView::OnWinningStreakInfo() {
    if (IsGuideDue(GuideId::WinningStreak)) {
        UIGuideView::I()->FinishGuide(GuideId::WinningStreak, DB::User().Level);
        _uiBtnWinningStreakInfo->GetNode()->SetAsLastSibling();
    }
    UIDialogManager::Instance().Show<UIWinningStreakView>();
}

void UIBoosterView::OnPlay() {
    std::vector<int>& chosen = _boosterData.GameParam.BoosterItemId;
    // The ids of an earlier try would otherwise be sent twice, as the parameter is kept when
    // PlayGame returns false.
    chosen.clear();
    for (const auto& slot : _listBoosterItem) {
        if (slot->BoosterId() != 0) chosen.push_back(slot->BoosterId());
    }
    // When the play does not start, the dialog stays open with its choices.
    if (RuntimeUtils::PlayGame(_boosterData)) UIDialogManager::Instance().Close(this);
}

void UIBoosterView::OnClose() {
    UIDialogManager::Instance().Close(this);
    // Revive tells the listeners that the player gives up the lost level, NextLevel leads home,
    // and any other source just closes the dialog.
    if (_boosterData.BoosterSource == BoosterDialogSource::Revive) {
        UIEvent::DispatchEvent<UIBoosterView>(BoosterExitGame);
    } else if (_boosterData.BoosterSource == BoosterDialogSource::NextLevel) {
        LevelDialogs::GoHomeAfterWin(_boosterData.GameParam.Type);
    }
}

}  // namespace HotFix
