/*
 * Runs the treasure dig from the tap on a cell to the next board. A tap costs a pickaxe and opens
 * the cell in the activity; a freed gem comes back as an event, is saved to a slot at once and
 * then flies there. Each landing checks whether the board is finished, and if so the chest lights
 * up, the collect bars change and a new board is built. One cancel token covers these overlapping
 * animations, and _isBoardInPlay keeps late digs and landings off the wrong board. Closing depends
 * on whether the activity has ended.
 */
#include "game/screens/events/treasure/UITreasureView.h"

#include "core/Logger.h"
#include "core/settings/FrameworkSetting.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Layout.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/DB.h"
#include "game/screens/events/treasure/UITreasureResultView.h"
#include "game/screens/shared/IntroduceMgr.h"
#include "game/screens/shared/UIToastView.h"

namespace HotFix {
namespace {

constexpr auto kNoPickaxeText = "10766";
// One past the last level, so that the last chest counts as passed too.
constexpr int kAllPassed = TreasureLevelData::MaxLevel + 1;
constexpr float kHiddenBoardAlpha = 0.01f;

int Pickaxes() {
    return DB::User().GetItemNum(ItemID::Pickaxe);
}

}  // namespace

void UITreasureView::ParseComponentExt() {
    _activity = GlobalMgr::ActivityMgr().GetActivity<TreasureActivity>();
    _treasureLevelData = _activity->CurLevelData();
    _uiRewardEffectDefault = _uiEffReward->LocalPosition();

    AddClickEvent(_uiBtnClose, &UITreasureView::OnClose);
    AddClickEvent(_uiBtnInfo, [] { IntroduceMgr::Instance().ShowActivityIntroduce(EActivityType::Treasure, false); });
    _uiBtnAddItem->GetNode()->SetActive(FrameworkSetting::Setting().IsDebug);
    if (FrameworkSetting::Setting().IsDebug) {
        AddClickEvent(_uiBtnAddItem,
                      [] { DB::User().AddItem(ItemID::Pickaxe, 1000, DB::User().Level, ItemPlacement::gm); });
    }

    const TActivityConstant& tuning = Config().cfgTActivityConstant;
    for (const IntGrid& reward : {tuning.HiddenTempleReward1, tuning.HiddenTempleReward2, tuning.HiddenTempleReward3,
                                  tuning.HiddenTempleReward4, tuning.HiddenTempleReward5}) {
        const int index = static_cast<int>(_rewardItems.size());
        // Levels count from 1 but the list and the node names from 0: the first reward becomes
        // level 1 on uiRewardItem0.
        _rewardItems.push_back(Make<TreasureRewardItem>(index + 1, reward));
        _rewardItems.back()->BindView(_uiRewardRoot->Require(Format("uiRewardItem{0}", index)));
    }
    ParseCollectTargetComponent();
    ShowAllPassed(false);
    // The animations and the timer use this view, so they must not outlive it.
    WhenDestroyed([this] {
        _work.Cancel();
        _coolDown.Stop();
    });
}

void UITreasureView::RegisterUIEvent() {
    AddEventListener<TreasureCellItem>(TreasureCellItem::ClickCellItem, {this, &UITreasureView::OnClickCell});
    AddEventListener<TreasureRewardItem>(TreasureRewardItem::ClaimTreasureReward,
                                         {this, &UITreasureView::OnClaimReward});
    AddEventListener<UITreasureResultView>(UITreasureResultView::FinishTreasure,
                                           {this, &UITreasureView::AutoCollectAllReward});
    Listen(UIEvent::Dispatcher(), UIEvent::ContactEventName<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE),
           {this, &UITreasureView::RefreshPickaxeCount});
    Listen(Global::Dispatcher(), TreasureLevelData::GemCollected, {this, &UITreasureView::OnGemCollected});
    Listen(Global::Dispatcher(), TreasureActivity::TreasureActivityOnJoin,
           {this, &UITreasureView::OnActivityStatusChange});
}

Task<> UITreasureView::Open() {
    co_await WhileAlive(this);
    IntroduceMgr::Instance().ShowActivityIntroduce(EActivityType::Treasure, true);
    HideCounters();
    co_await Enter();
    if (!_treasureLevelData) {
        Logger::LogError("挖宝活动关卡数据异常，关闭界面");
        co_return OnClose();
    }
    RefreshGameBoard(_work.Token());
    ShowGuide();
}

// Not a coroutine itself: the cells exist before the finish check starts, and the caller gets the
// task of that check. The check catches a board whose last gem was dug but which was never passed,
// for instance because the screen closed during the flight.
Task<> UITreasureView::RefreshGameBoard(CancelToken token) {
    ShowAllPassed(false);
    RefreshPickaxeCount();
    RefreshProgress();
    RefreshRewardItemStatus(_treasureLevelData->CurrentLevel());
    _coolDown.EverySecond({this, &UITreasureView::OnTimer});
    DisposeCellItem();
    CreateGameBoard();
    return CheckLevelFinish(true, std::move(token));
}

void UITreasureView::CreateGameBoard() {
    const TreasureLevelData& level = *_treasureLevelData;
    const Ref<Node> board = _gridLayoutGroup->GetNode();
    _gridLayoutGroup->columns = level.ColMax();
    // A cell's place in _cells is its index in the level data; taps, digs and gem lookups rely on
    // that, so _cells must be empty here.
    for (int index = 0; index < level.RowMax() * level.ColMax(); ++index) {
        _cells.push_back(Bind<TreasureCellItem>(_uiItem->Clone(board)));
        _cells.back()->SetActive(true, {index});
    }
    for (const GemData& gem : level.AllGemData()) {
        // A collected gem is shown in its slot instead.
        if (!gem.IsFinish()) _cells.at(level.GetIndex(gem.Row, gem.Col))->AddGem(gem);
    }
    // The grid has to be laid out now, since the border and the scale are computed from its size.
    Layout::Rebuild(board);
    _uiBorder->SetSizeDelta(board->Size() + 18.f);
    _uiBorder->SetAnchoredPosition(board->AnchoredPosition() + Vec2(3, -2.5f));

    // Small boards get larger stones, so that every board fills the site.
    const float fit = _uiGameNodeCanvasGroup->GetNode()->Size().x / std::max(_uiBorder->Size().x, _uiBorder->Size().y);
    // The longer side of the border decides: a site 916 wide and a border of 458 by 348 give a
    // scale of 2. Board and border share it, so that the frame keeps fitting.
    board->SetLocalScale(fit);
    _uiBorder->SetLocalScale(fit);
    _uiGameNodeCanvasGroup->FadeTo(1, 200ms);
    // Taps and the in-play flag are switched on together here and off together in
    // CheckLevelFinish.
    _uiGameNodeCanvasGroup->interactable = _isBoardInPlay = true;
}

void UITreasureView::DisposeCellItem() {
    // A fade still running would bring the hidden board back.
    Tween::KillAll(_uiGameNodeCanvasGroup);
    _uiGameNodeCanvasGroup->alpha = kHiddenBoardAlpha;
    for (const Ref<TreasureCellItem>& cell : std::exchange(_cells, {})) {
        cell->SetActive(false);  // Out of the grid now, and not only at the end of the frame.
        Destroy(cell);
    }
}

// The picture under the board stands for the next one; after the last board the finished chest takes its place.
void UITreasureView::ShowAllPassed(bool passed) {
    _uiTxtLevelFinished->SetActive(passed);
    _uiNextMap->SetActive(!passed);
}

void UITreasureView::ShowGuide() {
    // The guide belongs to the first level and is gone for good once the first dig has set
    // IsGuided.
    if (DB::TreasureData().IsGuided || _treasureLevelData->CurrentLevel() != 1) return;
    const int index = _treasureLevelData->GetGuideGemIndex();
    if (index < 0 || index >= std::ssize(_cells)) return;
    _uiGuide->SetActive(true);
    _uiGuide->SetPosition(_cells[index]->GuideWorldPosition());
}

// Joining replaces the level data, so the old animations are cancelled first; they would otherwise
// land gems and pass levels on the new board.
void UITreasureView::OnActivityStatusChange() {
    if (!_activity->IsJoin()) return;
    _work.Renew();
    _uiEffCenter->SetActive(false);  // Whatever would have hidden these two has just been cancelled.
    _uiEffReward->SetActive(false);
    _treasureLevelData = _activity->CurLevelData();
    RefreshGameBoard(_work.Token());
    ParseCollectTargetComponent();
}

void UITreasureView::OnClickCell(const BaseEvent& event) {
    // The data is finished as soon as the last gem is dug, while the board stays visible until a
    // gem lands.
    if (_treasureLevelData->IsFinish()) return;
    const int index = event.As<int>();
    if (Pickaxes() > 0) return void(Dig(index, _work.Token()));
    UIToastView::ShowByLanguageId(kNoPickaxeText);
    // The cell locked itself on the tap and would stay dead after the player gets more pickaxes.
    _cells.at(index)->UnlockButtonStatus();
}

Task<> UITreasureView::Dig(int index, CancelToken token) {
    if (!DB::TreasureData().IsGuided) {
        DB::TreasureData().IsGuided = true;
        _uiGuide->SetActive(false);
    }
    // Paid before the first wait, so with one pickaxe left a quick tap on a second cell already
    // finds none.
    DB::User().UseItem(ItemID::Pickaxe, 1, DB::User().Level, ItemPlacement::treasure_use);
    ++_digsWaiting;
    // Counts down on cancellation too; otherwise OnClose would go on refusing.
    const ScopeExit dug([this] { --_digsWaiting; });
    co_await _cells.at(index)->Dig(_uiEffectRoot, token);
    // An earlier gem may have landed meanwhile and ended this board; the next one must not be dug in its place.
    if (_isBoardInPlay) _activity->OpenCell(index);
}

void UITreasureView::OnGemCollected(const BaseEvent& event) {
    const auto gem = event.As<GemData>();
    const int index = _treasureLevelData->GetIndex(gem.Row, gem.Col);
    if (index >= std::ssize(_cells)) {
        return Logger::LogError(
            Format("宝石ID:{0}, Row:{1}, Col:{2}找不到所依赖的格子，无法完成收集逻辑", gem.GemCfgId, gem.Row, gem.Col));
    }
    // Several slots may take the same kind of gem; the first free one wins.
    const auto slot = std::ranges::find_if(
        _slots, [&](const auto& target) { return !target->IsFilled() && target->collectTargetId == gem.GemCfgId; });
    if (slot == _slots.end()) {
        return Logger::LogError(
            Format("宝石ID：{0}找不到收集槽，关卡id:{1}", gem.GemCfgId, _treasureLevelData->LevelConfigId()));
    }
    // Saved and reserved before the flight: a second gem of this kind picks another slot while the
    // first is in the air, and a screen reopened meanwhile shows the gem in place.
    DB::TreasureData().CollectedGem.Set(gem.GemId, (*slot)->targetIndex);
    (*slot)->SetIsFilled();
    DoFlyGemEffect(_cells[index]->GemIconRectTransform(), *slot, _work.Token());
}

Task<> UITreasureView::DoFlyGemEffect(Ref<Node> gem, Ref<TreasureCollectTarget> slot, CancelToken token) {
    {
        // The gem has left its cell for the effect layer, so clearing the board no longer removes
        // it. The guard does, on landing or on cancellation, and the inner block makes that happen
        // before the slot shows its own picture.
        const ScopeExit landed([gem] { Destroy(gem); });
        gem->SetParent(_uiEffectRoot, true);
        // Shrinks the gem to the slot's width, so 220 over a slot of 55 ends at 0.25. Scaling and
        // moving take equally long.
        gem->ScaleTo(slot->GemIcon()->Size().x / gem->Size().x, 700ms).SetEase(Ease::InBack);
        co_await gem->MoveTo(slot->GemIcon()->Position(), 700ms);
    }
    SoundExtend::PlaySound(SoundId::GemLands);
    slot->ShowEffect(token);
    slot->ShowGem();
    _uiEffCenter->SetActive(true);
    // Not awaited, so that the glow goes out after half a second even when a level change follows.
    CheckLevelFinish(false, token);
    co_await Delay(500ms);
    _uiEffCenter->SetActive(false);
}

Task<> UITreasureView::CheckLevelFinish(bool isInit, CancelToken token) {
    // With two gems in the air after the last dig, the first to land ends the board; the flag
    // stops the second from passing another level.
    if (!_isBoardInPlay || !_treasureLevelData->IsFinish()) co_return;
    _uiGameNodeCanvasGroup->interactable = _isBoardInPlay = false;
    // Read before FinishLevel, after which the activity hands out the data of the next level.
    const int passedLevel = _treasureLevelData->CurrentLevel();
    const bool allPassed = _activity->FinishLevel();
    _treasureLevelData = _activity->CurLevelData();
    if (isInit) {
        DisposeCellItem();
    } else {
        // Runs alongside the chest effect. The cells are gone after 550 ms, while the new board
        // comes after 1200 + 1500 ms; if the clearing came later, it would wipe the new board.
        BurstBoard(token);
        SoundExtend::PlaySound(SoundId::DigDone);
    }

    if (allPassed) {
        Logger::Log("全部通关完成");
        ShowAllPassed(true);
        if (!isInit) co_await ShowPassLevelEffect(passedLevel, token);
        RefreshRewardItemStatus(kAllPassed);
        _uiSlider->SetValue(1);
        co_return;
    }

    co_await ShowPassLevelEffect(passedLevel, token);
    RefreshRewardItemStatus(passedLevel + 1);
    RefreshProgress();
    const Ref<Node> oldBar = CollectBar(passedLevel), newBar = CollectBar(passedLevel + 1);
    oldBar->GetComponent<Animator>()->Play("BoardHide");
    // Fills _slots from the new bar and activates it before its animation starts. The old bar
    // stays active until its own has played out.
    RegisterSlots(newBar);
    newBar->GetComponent<Animator>()->Play("BoardShow");
    co_await Delay(1500ms);
    oldBar->SetActive(false);
    CreateGameBoard();
}

Task<> UITreasureView::BurstBoard(CancelToken token) {
    for (const Ref<TreasureCellItem>& cell : _cells) cell->ShowBreakEffect(_uiEffectRoot, token);
    // Outlasts the 500 ms of the burst effects, which hang on the effect root and not on the
    // cells.
    co_await Delay(550ms);
    DisposeCellItem();
}

Task<> UITreasureView::ShowPassLevelEffect(int level, CancelToken token) {
    const Ref<TreasureRewardItem> chest = _rewardItems.at(level - 1);
    // The last flight left the light at a chest, so it starts again from its original place.
    _uiEffReward->SetLocalPosition(_uiRewardEffectDefault);
    _uiEffReward->SetActive(true);
    _uiEffReward->LocalMoveTo(_uiEffectRoot->InverseTransformPoint(chest->Position()), 1s);
    co_await Delay(1200ms);
    chest->ShowEffect(token);
    _uiEffReward->SetActive(false);
}

// Leaves just the current level's bar visible. If that bar is missing, the error is logged and
// _slots keeps its old content.
void UITreasureView::ParseCollectTargetComponent() {
    for (int level = 1; level <= TreasureLevelData::MaxLevel; ++level) {
        if (const Ref<Node> bar = CollectBar(level)) bar->SetActive(false);
    }
    const int level = _treasureLevelData->CurrentLevel();
    if (const Ref<Node> bar = CollectBar(level)) return RegisterSlots(bar);
    Logger::LogError(Format("当前关卡:{0}, 找不到收集栏目标", level));
}

void UITreasureView::RegisterSlots(const Ref<Node>& bar) {
    bar->SetActive(true);
    _slots = bar->GetComponentsInChildren<TreasureCollectTarget>(true);
    for (const Ref<TreasureCollectTarget>& slot : _slots) {
        slot->Empty();
        // Matches by targetIndex alone, which is unique only within one bar, so CollectedGem must
        // not hold gems of an earlier level by now.
        for (const auto& [gemId, targetIndex] : DB::TreasureData().CollectedGem()) {
            if (targetIndex == slot->targetIndex) slot->ShowGem();
        }
    }
}

void UITreasureView::RefreshPickaxeCount() {
    _uiTxtItemCount->SetText(std::to_string(Pickaxes()));
}

// Levels 1 and 2 give 0, level 3 gives 0.25 and level 5 gives 0.75; the full bar is set in
// CheckLevelFinish once the last level is passed.
void UITreasureView::RefreshProgress() {
    // The bar runs from the first chest to the last, and reaches a chest when its level is passed.
    _uiSlider->SetValue(static_cast<float>(std::max(_treasureLevelData->CurrentLevel() - 2, 0)) * 0.25f);
}

void UITreasureView::RefreshRewardItemStatus(int curLevel) {
    for (const Ref<TreasureRewardItem>& chest : _rewardItems) chest->RefreshRewardStatus(curLevel);
}

void UITreasureView::OnClaimReward(const BaseEvent& event) {
    // Recorded before the refresh, or the chest would turn claimable again.
    DB::TreasureData().ClaimRewardLevel.Add(event.As<int>());
    _activity->CheckUpdateState();
    // After the last level the current level doesn't move past its chest, hence the special value.
    RefreshRewardItemStatus(_activity->HasAllLevelPassed() ? kAllPassed : _treasureLevelData->CurrentLevel());
}

// The end of the time only stops the clock; what happens to the remaining pickaxes and chests is
// settled in OnClose.
void UITreasureView::OnTimer() {
    const bool running = _activity->GetRemainTime() > TimeSpan();
    _uiTxtCoolDown->SetText(running ? _activity->GetRemainTimeFormat() : "Finish");
    if (!running) _coolDown.Stop();
}

// While the activity runs this simply leaves. Once it has ended, the chests are paid right away if
// there is nothing left to dig or to dig with; otherwise a dialog asks first, and its finish event
// leads to the same payout.
void UITreasureView::OnClose() {
    if (_digsWaiting > 0) return;  // The gem that this dig frees would never get its slot.
    if (!_activity->IsClose()) {
        CloseSelf();
    } else if (Pickaxes() == 0 || _treasureLevelData->IsFinish()) {
        AutoCollectAllReward();
    } else {
        Create<UITreasureResultView>()->Push()->Show(DialogAniType::MoveIn);
    }
}

Task<> UITreasureView::AutoCollectAllReward() {
    // Both the close button and the dialog lead here, and the payout must run once.
    if (std::exchange(_isEnding, true)) co_return;
    _rootGroup->interactable = false;
    if (_activity->HasUnClaimReward()) {
        // A board counts from its last dig on, although its chest lights up only after the gem has flown.
        const Ref<TreasureLevelData> board = _activity->CurLevelData();
        // If board 3 is dug out but its gem still flies, this gives 4 and chest 3 is paid. Once
        // the level has been passed, board 4 is current and unfinished, which gives 4 as well.
        const int curLevel = board->CurrentLevel() + (board->IsFinish() ? 1 : 0);
        // Sets the claimable flags that AutoCollectReward goes by.
        RefreshRewardItemStatus(curLevel);
        for (const Ref<TreasureRewardItem>& chest : _rewardItems) chest->AutoCollectReward(curLevel);
        co_await Delay(1500ms);
    }
    CloseSelf();
    _activity->ForceFinishActivity();
}

}  // namespace HotFix
