/*
 * Runs one level after another in the same window and ties its parts together. StartGame cancels
 * what is left of the last play, sets up the level, loads the scene, lets the guide speak and
 * hands over to DoGuideEndAction, which opens the board to the player. From then on a frame loop
 * turns the balloons and ticks the clock, while pauses and effects switch the play between Waiting
 * and Playing. Nearly all tasks here hang on the token of `_play`, so ending it stops them
 * together; the frame loop has its own token.
 */
#include "game/screens/level/UIBalloonGameWindow.h"

#include "framework/extensions/UIUtils.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/ads/AdsUtils.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/level/AutoComplete.h"
#include "game/screens/level/AutoHint.h"
#include "game/screens/level/BalloonGameEvent.h"
#include "game/screens/level/BoardMoves.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/LevelBoosters.h"
#include "game/screens/level/LevelClock.h"
#include "game/screens/level/LevelCombo.h"
#include "game/screens/level/LevelDebugPanel.h"
#include "game/screens/level/LevelEnding.h"
#include "game/screens/level/LevelGuides.h"
#include "game/screens/level/LevelRankChest.h"
#include "game/screens/level/LevelScene.h"
#include "game/screens/level/MagicStick.h"
#include "game/screens/level/PreLevelBoosters.h"
#include "game/screens/level/Projectiles.h"
#include "game/screens/level/SlotRow.h"
#include "game/screens/level/SpecialBalloons.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

constexpr auto kChallengeText = "10298";
constexpr int kEffectLeadFrames = 5;

}  // namespace

UIBalloonGameWindow::UIBalloonGameWindow() : UIWindowBase("uiBalloonGame"), _wndControl(Make<UIBalloonGameControl>()) {}

UIBalloonGameWindow::~UIBalloonGameWindow() = default;

Ref<UIBalloonGameWindow> UIBalloonGameWindow::OpenLevel(const StartGameEventParam& param) {
    return UIWindowManager::Instance().OpenWindow<UIBalloonGameWindow>(UIWindowId::UI_GAME_SKYBURST, {param});
}

// clang-format off
BalloonGameEvent& UIBalloonGameWindow::Input() const { return *_balloonGameEvent; }
// These accessors dereference without a check, so they may be used only once ParseComponentExt has
// made the part.
LevelScene& UIBalloonGameWindow::Scene() const { return *_scene; }
SlotRow& UIBalloonGameWindow::Slots() const { return *_slots; }
LevelBar& UIBalloonGameWindow::Bar() const { return *_bar; }
BoardMoves& UIBalloonGameWindow::Moves() const { return *_moves; }
AutoComplete& UIBalloonGameWindow::AutoCollect() const { return *_autoComplete; }
AutoHint& UIBalloonGameWindow::Hint() const { return *_hint; }
LevelClock& UIBalloonGameWindow::Clock() const { return *_clock; }
LevelCombo& UIBalloonGameWindow::Combo() const { return *_combo; }
LevelGuides& UIBalloonGameWindow::Guides() const { return *_guides; }
LevelRankChest& UIBalloonGameWindow::RankChest() const { return *_rankChest; }
LevelEnding& UIBalloonGameWindow::Ending() const { return *_ending; }
SpecialBalloons& UIBalloonGameWindow::Specials() const { return *_specials; }
Projectiles& UIBalloonGameWindow::Missiles() const { return *_projectiles; }
MagicStick& UIBalloonGameWindow::Magic() const { return *_magicStick; }
LevelDebugPanel& UIBalloonGameWindow::Debug() const { return *_debug; }
// clang-format on

Ref<Node> UIBalloonGameWindow::ItemButton(ItemID item) const {
    // Items without a button in the row give null, so the caller has to check.
    const auto found = _uiItems.find(item);
    return found == _uiItems.end() ? nullptr : found->second;
}

// ---- Creation

void UIBalloonGameWindow::InitWindowParam() {
    WindowId = UIWindowId::UI_GAME_SKYBURST;
}

void UIBalloonGameWindow::ParseComponent() {
    const Ref<Node> row = Root->Require("Content/uiPropsRect");
    _uiItems = {{ItemID::Hint, row->Require("uiBtnHint")},
                {ItemID::Undo, row->Require("uiBtnBack")},
                {ItemID::Shuffle, row->Require("uiBtnRefresh")},
                {ItemID::Freeze, row->Require("uiBtnFreeze")}};
}

// A part gets the window first and its view second, because its bound nodes are looked up under
// the window's root.
template <class Part>
Ref<Part> UIBalloonGameWindow::AddPart() {
    Ref<Part> part = Make<Part>(this);
    part->BindView(Root);
    return part;
}

void UIBalloonGameWindow::ParseComponentExt() {
    // The order matters to a part that reaches for another one while it is being bound: only the
    // parts above it exist by then.
    _balloonGameEvent = AddPart<BalloonGameEvent>();
    _scene = AddPart<LevelScene>();
    _slots = AddPart<SlotRow>();
    _bar = AddPart<LevelBar>();
    _moves = AddPart<BoardMoves>();
    _autoComplete = AddPart<AutoComplete>();
    _hint = AddPart<AutoHint>();
    _clock = AddPart<LevelClock>();
    _combo = AddPart<LevelCombo>();
    _guides = AddPart<LevelGuides>();
    _rankChest = AddPart<LevelRankChest>();
    _ending = AddPart<LevelEnding>();
    _specials = AddPart<SpecialBalloons>();
    _projectiles = AddPart<Projectiles>();
    _magicStick = AddPart<MagicStick>();
    _boosters = AddPart<LevelBoosters>();
    _buffs = AddPart<PreLevelBoosters>();
    _debug = AddPart<LevelDebugPanel>();
}

void UIBalloonGameWindow::RegisterUIEvent() {
    // The strip at the bottom follows the ad events, so it takes up room only while a banner is
    // shown.
    AddEventListener<AdsUtils>(AdsUtils::Event_ShowBanner, {this, [this] { _uiBannerBottom->SetActive(true); }});
    AddEventListener<AdsUtils>(AdsUtils::Event_HideBanner, {this, [this] { _uiBannerBottom->SetActive(false); }});
}

void UIBalloonGameWindow::Dispose() {
    // Must come before the base class disposes of the view, or a waiting step could wake up and
    // touch nodes that are gone.
    EndPendingSteps();
    UIWindowBase::Dispose();
}

// ---- The start of a play

void UIBalloonGameWindow::OnActive(const Args& args) {
    StartParam = args.Get<StartGameEventParam>(0);
    _boosters->RefreshItemFaces();
    _clock->OnStopFreezeTime();
    // Not awaited: the banner and the stars below are reset while the scene is still loading.
    StartGame(StartParam.Level, StartParam.Type);
    if (const auto banner = UITopBannerView::I()) {
        banner->ClearAll();
        banner->Push({});
    }
    DB::User().LevelStars = 0;
}

Task<> UIBalloonGameWindow::StartGame(int level, LevelType levelType) {
    // The old play must end before the token is read in the next line. The other way round, this
    // new play would be tied to the cancelled token and stop at once.
    EndPendingSteps();
    co_await Within(_play.Token());
    // Stays off until DoGuideEndAction, so the board cannot be turned while it is being built or
    // explained.
    CanRotate = false;
    _bar->BeginPlay();
    _magicStick->BeginPlay();
    _buffs->BeginPlay();
    ShowUI();
    _rankChest->InitRankChestView();
    // RefreshUI below reads the level, its type and its configuration from the control, so this
    // call has to come before it.
    _wndControl->StartGame(level, levelType);
    // A new scene is made at once and then waits for its layout. The window is drawn meanwhile, so it shows this
    // play's level, time and boosters from its first frame.
    const Task<> scene = _scene->InitScene3D();
    // Runs after the scene has been started, because it may turn the scene to the level's camera
    // angle.
    RefreshUI();
    _guides->RefreshGuideUIState();
    co_await scene;

    _guides->HoldInputForGuide();
    _hint->StopHintTimer();
    _moves->InitShiftShapeAction();
    SoundExtend::PlayBackGroundSound(SoundId::Music);
    // These three steps build on each other and are awaited in turn: the balloons are loaded, the
    // scene is fitted around them, and then they make their entrance.
    co_await _scene->LoadBalloons();
    co_await _scene->AdjustSceneNode();
    co_await _scene->DoBalloonInSceneAni();

    RuntimeUtils::CheckShowNetworkTips();
    // Started before the guide, so the balloons face their anchors during it too. The clock does
    // not run yet, as the play is not on Playing.
    RunFrameLoop(_frameLoop.Token());
    const bool isIntroducing = co_await _guides->StartGuide();
    // With an introduction the play is not opened here; DoGuideEndAction has to be called again
    // when the guide is over.
    if (isIntroducing) co_return;
    _wndControl->ChangeGameStatus(GameStatus::Playing);
    DoGuideEndAction();
}

std::array<Ref<CanvasGroup>, 2> UIBalloonGameWindow::CanvasGroups() const {
    return {_contentCanvasGroup, _safeAreaCanvasGroup};
}

void UIBalloonGameWindow::ShowUI() {
    for (const Ref<CanvasGroup>& group : CanvasGroups()) {
        // HideUI may have left a fade to 0 running, which would undo the alpha set in the next
        // line.
        Tween::KillAll(group);
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

void UIBalloonGameWindow::RefreshUI() {
    const UIBalloonGameControl& control = *_wndControl;
    _uiBannerBottom->SetActive(false);
    _debug->RefreshButtons();
    _uiBtnSetting->GetNode()->SetActive(true);
    // Visible but dead until DoGuideEndAction, so the settings cannot be opened while the level is
    // still starting.
    _uiBtnSetting->SetInteractable(false);
    // An angle needs at least two values; with a shorter list the scene keeps its rotation.
    if (control.LevelConfig.CameraAngle.size() > 1) _scene->ForceRotateGame(control.LevelConfig.CameraAngle);
    _uiTxtLevel->SetText(control.Type == LevelType::Challenge ? LangMgr::GetTxt(kChallengeText)
                                                              : Format("Lv.{0}", control.Level));
    _boosters->RefreshItemVisible(control.Level);
    _combo->Reset();
    _clock->Reset();
    _scene->RefreshBackGround();
    _autoComplete->Reset();
}

Task<> UIBalloonGameWindow::DoGuideEndAction() {
    // Lets this be called while a guide still has steps to go: nothing happens until the call that
    // finds it finished.
    if (_guides->IsRunning()) co_return;
    co_await Within(_play.Token());
    // Everything below waits for the boosters, so neither the hints nor the turning of the board
    // begins while they are still being shown.
    co_await _buffs->StartBuff();

    const UIBalloonGameControl& control = *_wndControl;
    _hint->CheckAutoHintStart();
    CanRotate = true;
    _slots->CheckSlotWarning();
    _uiBtnSetting->SetInteractable(true);
    AdsUtils::I().ResetInGameInterstitialCd();
    TrackLogic::StartLevel_Balloon(control.Level, control.TrackData.LevelType, NameOf(control.Type), control.HistoryZ1,
                                   control.LevelConfig.Time, control.TotalBalloons, control.WinningSteakExtraTime);
    // A resumed level may have been saved at the very moment it was won. In that case the play
    // ends here, with no check of the bar and no banner.
    if (control.IsArchiveLevelData) {
        if (FinishGame()) co_return;
        _bar->CheckResumedBar();
    }
    // Level 1 gets no banner from here. The status is read again because the check of the resumed
    // bar may have ended the play.
    if (control.Level > 1 && control.Status != GameStatus::Finish) AdsUtils::I().ShowBanner();
}

// ---- The running play

Task<> UIBalloonGameWindow::RunFrameLoop(CancelToken) {
    // The loop has no exit of its own and lasts as long as its token. It begins with a wait, so
    // its first pass falls in the frame after StartGame starts it.
    while (true) {
        co_await NextFrame();
        for (const Ref<Balloon>& balloon : _wndControl->Layers) balloon->LookAtAnchor();
        for (const auto& group : _wndControl->Slots) {
            for (const Ref<Balloon>& balloon : group.Balloons) balloon->Update();
        }
        // The tick comes last, after both loops over the balloons. Should it change the lists, no
        // iteration is under way. Nothing in a pass waits, so other tasks cannot step in between
        // either.
        if (IsClockRunning()) _clock->Tick();
    }
}

bool UIBalloonGameWindow::IsClockRunning() const {
    // One reason is enough to stop the clock: a pause, the guide's overlay or an open dialog. A
    // strike or a salvo stops it too, through the status Waiting.
    const bool isCovered = IsPaused() || _guides->IsOverlayShown() || UIDialogManager::Instance().CurrentView();
    return _wndControl->Status == GameStatus::Playing && !isCovered;
}

void UIBalloonGameWindow::Pause(PauseReason reason) {
    // The reasons form a set. Pausing twice for the same reason takes one Resume, while two
    // different reasons take two.
    _pauses.insert(reason);
    _wndControl->ChangeGameStatus(GameStatus::Waiting);
    _combo->PauseComboAni();
}

void UIBalloonGameWindow::Resume(PauseReason reason) {
    // The play goes on only when the last reason is gone: with two reasons set, the first Resume
    // removes its own and returns below. A reason that was not set can still put the play back on
    // Playing, but skips the check for an end.
    const bool wasPaused = _pauses.erase(reason) > 0;
    if (IsPaused()) return;
    _wndControl->ChangeGameStatus(GameStatus::Playing);
    _combo->ResumeComboAni();
    // Balloons that were under way when the dialog opened may have decided the play meanwhile.
    if (wasPaused && !FinishGame()) _bar->FailGame();
}

// ---- The end of a play

bool UIBalloonGameWindow::FinishGame() {
    return _ending->FinishGame();
}

void UIBalloonGameWindow::OnQuitGame(bool needClearArchiveLevel) {
    StopFrameLoop();
    _combo->KillComboAni();
    // A won play runs out by itself: its last stars are still on their way.
    if (_wndControl->Status != GameStatus::Finish) EndPendingSteps();
    // Comes after the status has been tested, so the decision above rests on how the play ended
    // and not on the quitting.
    _wndControl->QuitLevel(needClearArchiveLevel);
}

// Used before a new play, on disposal and when an unfinished play is left. The frame loop is
// stopped separately, because OnQuitGame stops it alone when a won play is to run out.
void UIBalloonGameWindow::EndPendingSteps() {
    StopFrameLoop();
    _play.End();
    // A reason left over from the old play would keep the clock of the next one stopped.
    _pauses.clear();
}

void UIBalloonGameWindow::HideUI() {
    for (const Ref<CanvasGroup>& group : CanvasGroups()) {
        group->FadeTo(0, 10ms);
        // Takes effect at once, without waiting for the fade, so no button takes a touch while it
        // disappears.
        group->blocksRaycasts = false;
    }
    _slots->HideSlotBackGround();
}

// ---- Effects on the interface

Task<Ref<Node>> UIBalloonGameWindow::PrepareEffect(std::string path, Vec3 point) {
    // Gives back an effect that is placed and running, or null when it could not be had. The
    // caller puts it away again, as both versions of PlayEffect do.
    co_await Within(_play.Token());
    const Ref<Node> effect = co_await _play.TakeEffect(path);
    if (!effect) co_return nullptr;
    effect->SetActive(false);
    effect->SetParent(Root);
    // Scale and position are set after the parent, because changing the parent could alter both.
    effect->SetLocalScale(1);
    effect->SetPosition(point);
    // The effect stays inactive for five frames after it has been placed, so its animation starts
    // at the right spot and not where it was last used.
    co_await DelayFrames(kEffectLeadFrames);
    effect->SetActive(true);
    UIUtils::HideChildren(effect, true);
    co_return effect;
}

Task<> UIBalloonGameWindow::PlayEffect(Vec3 point, std::string path, int soundId) {
    co_await Within(_play.Token());
    const Ref<Node> effect = co_await PrepareEffect(path, point);
    if (!effect) co_return;
    // Sound 0 means that the effect plays silently.
    if (soundId != 0) SoundExtend::PlaySound(soundId);
    co_await Delay(300ms);
    _play.PutAway(effect);
}

Task<> UIBalloonGameWindow::PlayEffect(Vec3 start, Vec3 end, std::string path, Seconds moveTime) {
    co_await Within(_play.Token());
    const Ref<Node> effect = co_await PrepareEffect(path, start);
    if (!effect) co_return;
    // The effect is put away on arrival, so here the move time decides how long it is seen, in
    // place of the fixed 300 ms above.
    co_await effect->MoveTo(end, moveTime);
    _play.PutAway(effect);
}

}  // namespace HotFix
