/*
 * Carries a play from its last moment to whatever follows it. A win runs from FinishGame through
 * the pass animation to ShowResult, and from there through the reward dialogs to the settlement
 * and the next level. A loss is reported and answered with a revive offer, whose events either
 * repair the play or end it. The dialogs answer through the events registered in RegisterUIEvent,
 * so many steps are joined by events and not by calls. The steps share the state in Control, above
 * all StarNum, which has to be final before the settlement reads it.
 */
#include "game/screens/level/LevelEnding.h"

#include "framework/sound/SoundManager.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/GuideId.h"
#include "game/managers/RewardConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/ads/AdsUtils.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/level/AutoComplete.h"
#include "game/screens/level/BoardMoves.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/LevelClock.h"
#include "game/screens/level/LevelCombo.h"
#include "game/screens/level/LevelGuides.h"
#include "game/screens/level/SlotRow.h"
#include "game/screens/results/UIBoosterView.h"
#include "game/screens/results/UIHeartReviveView.h"
#include "game/screens/results/UIMultiRewardsView.h"
#include "game/screens/results/UINewbieRewardView.h"
#include "game/screens/results/UIQuitTipView.h"
#include "game/screens/results/UISettlementView.h"
#include "game/screens/results/UIUnlockBalloonView.h"
#include "game/screens/settings/UICommonSettingView.h"
#include "game/screens/shared/UICompleteAniView.h"
#include "game/screens/shared/UILoadingView.h"

namespace HotFix {
namespace {

// Handed to the bonus dialog and compared with the placement in its answer, so both uses must stay
// the same string.
constexpr auto kFinishPlacement = "FinishGame";
constexpr int kReturnedAfterTimeOut = 3;

void RequestInterstitial(AdPlacement placement, int level) {
    AdsUtils::I().ShowInterstitialAds(placement, Constant::MiniGameType::Skyburst, level);
}

UISettlementView::Param SettlementOf(const UIBalloonGameControl& control) {
    return {Constant::MiniGameType::Skyburst, control.Level, control.Type, control.StarNum};
}

/// The level chest that the win of a main level has just filled, or 0.
int FilledLevelChest() {
    int progress = 0;
    // The win has already moved the saved level on, so the level just won is one lower: with 13
    // saved, the chest is looked up for 12.
    const TMainLevelPassReward* chest =
        RewardConfigMgr::Instance().GetMosaicorLevelReward(DB::User().Level - 1, progress);
    // Reaching the goal exactly counts: with a goal of 5, progress 5 gives the chest's ID and
    // progress 4 gives 0, as does a level without a chest.
    return chest && progress >= chest->GoalNum ? chest->ID : 0;
}

/// Saved together with the win, so that the next start credits them if the result screens never get to it. The stars
/// of the last triple are still in flight then.
void NotePendingWinnings(const UIBalloonGameControl& control, const LevelCombo& combo) {
    User& user = DB::User();
    user.LevelStars = control.StarNum + combo.StarsOnTheWay();
    // Level 1 is the one whose win leads to the newbie reward dialog in ShowResult.
    if (control.Level == 1) user.LevelCoins = Config().cfgTConstant.NewbieReward;
    if (control.Type == LevelType::Main) user.LevelChest = FilledLevelChest();
}

/// The kinds that the player's next main level brings, if any.
const TBalloonUnlock* FindUnlock() {
    const auto& rows = Config().cfgTBalloonUnlock.Rows();
    const auto found = std::ranges::find(rows, DB::User().Level(), &TBalloonUnlock::Level);
    return found == rows.end() ? nullptr : &*found;
}

const char* ResultName(Constant::ReviveType pass) {
    // Indexed by the value of the enum, so the order here has to follow that of ReviveType. A
    // value past the fourth makes at() throw.
    constexpr std::array kNames{"Coin", "Video", "Free", "Iap"};
    return kNames.at(static_cast<size_t>(pass));
}

/// With the music switched off there is none, and stopping it would be logged as an error.
void StopMusic() {
    if (SoundManager::Instance().IsBgmPlaying()) SoundManager::Instance().StopBgm();
}

}  // namespace

void LevelEnding::ParseComponentExt() {
    AddClickEvent(Window().SettingButton(), &LevelEnding::OnClickSetting);
}

void LevelEnding::RegisterUIEvent() {
    UIBalloonGameWindow& window = Window();
    using Self = LevelEnding;
    window.AddEventListener<UIBalloonGameWindow>(UIBalloonGameWindow::OPEN_FINISH_UI, {this, &Self::OnOpenFinishUI});
    // Both answers share one handler; the bound flag tells it whether the multiplied stars were
    // taken.
    window.AddEventListener<UIMultiRewardsView>(UIMultiRewardsView::EVENT_DOUBLE,
                                                {this, &Self::OnStarsMultiplied, true});
    window.AddEventListener<UIMultiRewardsView>(UIMultiRewardsView::EVENT_UNDOUBLE,
                                                {this, &Self::OnStarsMultiplied, false});
    window.AddEventListener<UISettlementView>(UISettlementView::UISettlementNextLevel, {this, &Self::OnNextLevel});

    window.AddEventListener<UICommonReviveView>(UICommonReviveView::EventNameOnReviveGame,
                                                {this, &Self::OnHandleReviveEvent});
    window.AddEventListener<UICommonReviveView>(UICommonReviveView::ExitRevive, {this, &Self::OnGameFailed});
    window.AddEventListener<UIBoosterView>(UIBoosterView::BoosterExitGame, {this, &Self::OnBoosterExitGame});
    Listen(Global::Dispatcher(), RuntimeUtils::GameReplay, {this, &Self::OnReplay});

    window.AddEventListener<UICommonSettingView>(UICommonSettingView::EVENT_CLOSE, {this, &Self::OnContinue});
    window.AddEventListener<UIQuitTipView>(UIQuitTipView::QuitTipContinue, {this, &Self::OnContinue});
    window.AddEventListener<UIQuitTipView>(UIQuitTipView::QuitReplay, {this, &Self::OnQuitReplay});
    window.AddEventListener<UIQuitTipView>(UIQuitTipView::QuitGoHome, {this, &Self::OnQuitGoHome});
}

// ---- The win

bool LevelEnding::FinishGame() {
    UIBalloonGameWindow& window = Window();
    window.AutoCollect().CheckAutoCollect();
    // PassLevel is not reached while the window is paused. A false return leaves music, banner and
    // interface as they were, though the auto-collect check above has already run.
    if (window.IsPaused() || !Control().PassLevel()) return false;

    Control().AddDynamicDifficulty();
    window.AutoCollect().ShrinkButton();
    StopMusic();
    AdsUtils::I().HideBanner();
    window.OnQuitGame(true);
    // Has to follow PassLevel, because FilledLevelChest counts back from the level saved by the
    // win.
    NotePendingWinnings(Control(), window.Combo());
    window.HideUI();
    // Not awaited: FinishGame returns true while the animation is still playing, and the result
    // dialogs open later from that task.
    PlayPassAni();
    return true;
}

Task<> LevelEnding::PlayPassAni() {
    co_await Within(Play().Token());
    // Created at the first win and kept; later wins only switch the same overlay on again.
    if (!_uiCompleteAni) {
        _uiCompleteAni = UICompleteAniView::Create();
        _uiCompleteAni->SetParent(Root);
    }
    _uiCompleteAni->SetActive(true);
    _uiCompleteAni->PlayAnimation();
    SoundExtend::PlaySound(SoundId::Win);
    {
        // Hides the overlay when the block is left, whether the delay ran out or the task was
        // dropped in the middle of it. The lambda holds its own reference and so needs nothing
        // from this object. The block ends before ShowResult, so the overlay is gone when the
        // dialogs open.
        const ScopeExit hide([overlay = _uiCompleteAni] {
            if (overlay) overlay->SetActive(false);
        });
        co_await Delay(1300ms);
    }
    ShowResult();
}

void LevelEnding::ShowResult() {
    const bool isChallenge = Control().Type == LevelType::Challenge;
    RequestInterstitial(isChallenge ? AdPlacement::ad_challenge_level_complete : AdPlacement::ad_level_complete,
                        Control().Level);
    // After level 1 the newbie dialog comes first, and OnOpenFinishUI is left to the
    // OPEN_FINISH_UI event. Other levels go there directly.
    if (Control().Level == 1) {
        UIDialogManager::Instance().Show<UINewbieRewardView>();
    } else {
        OnOpenFinishUI();
    }
    SoundExtend::PlaySound(SoundId::Result);
}

void LevelEnding::OnOpenFinishUI() {
    const int stars = Control().StarNum;
    // Replaces the sum noted at the win, which also counted stars still in flight, with the play's
    // own count.
    DB::User().LevelStars = stars;
    const bool hasBonus = RollBonus();
    UIDialogManager& dialogs = UIDialogManager::Instance();
    // An unlock takes precedence over the bonus and the settlement, and its dialog is given the
    // data for whichever of the two would have come next. Challenge levels announce no unlock.
    if (const TBalloonUnlock* unlock = Control().Type == LevelType::Main ? FindUnlock() : nullptr) {
        const auto param = hasBonus ? UIUnlockBalloonParam(true, unlock, kFinishPlacement, stars)
                                    : UIUnlockBalloonParam(false, unlock, SettlementOf(Control()));
        dialogs.Show<UIUnlockBalloonView>(DialogAniType::None, {param});
    } else if (hasBonus) {
        dialogs.Show<UIMultiRewardsView>(DialogAniType::MoveIn, {kFinishPlacement, stars});
    } else {
        ShowSettlement();
    }
}

bool LevelEnding::RollBonus() const {
    const TConstant& constants = Config().cfgTConstant;
    if (Control().Level < constants.UnlockBonusStarLevel) return false;
    // The rate is a percentage: at 30 the draw has to fall below 0.3. Players for whom PayUserNoRV
    // holds get no bonus whatever they draw.
    return Random::Value() < static_cast<float>(constants.BonusStarLevelRate) / 100 && !RuntimeUtils::PayUserNoRV();
}

void LevelEnding::OnStarsMultiplied(bool isTaken, const BaseEvent& event) {
    const Args answer = event.As<Args>();
    // The answer carries the placement first and the new star count second. One that is too short
    // or meant for another placement must not open the settlement.
    if (answer.Size() < 2 || answer.Find<std::string>(0) != kFinishPlacement) return;
    // Set before ShowSettlement, which reads StarNum anew. A declined bonus leaves the count as it
    // was played.
    if (isTaken) Control().StarNum = answer.Get<int>(1);
    ShowSettlement();
}

void LevelEnding::ShowSettlement() const {
    UIDialogManager::Instance().Show<UISettlementView>(DialogAniType::None, {SettlementOf(Control())});
}

void LevelEnding::OnNextLevel() const {
    // The level comes from the saved player, while Control still holds the one just played; only
    // the type is carried over.
    RuntimeUtils::OpenBooster(DB::User().Level, Control().Type, BoosterDialogSource::NextLevel);
}

// ---- The loss and the revives

void LevelEnding::ShowReviveDialog(ReviveType reviveType) {
    const bool isTimeout = reviveType == ReviveType::TimeRunOut;
    // Written with true for a lost play; OnHandleReviveEvent writes it again with false once the
    // revive has gone through.
    Control().WriteArchiveLevelData(true);
    // Also records the cause of the loss, which the reports on the player's answer use later.
    SendFailTrack(isTimeout);
    const ReviveShowData offer = Control().BuildReviveShowData(reviveType, AdPlacement::ad_level_revive);
    UIDialogManager::Instance().Show<UIHeartReviveView>(DialogAniType::FadeIn, {offer});
    // Hidden while the offer is open; OnHandleReviveEvent brings it back.
    Window().SettingButton()->GetNode()->SetActive(false);
    if (isTimeout && Control().Type == LevelType::Main) DB::User().MainLevelFailCountWithTimeOut += 1;
}

// Takes the event by value because the coroutine can suspend and outlive the sender's object.
Task<> LevelEnding::OnHandleReviveEvent(BaseEvent event) {
    co_await Within(Play().Token());
    const auto result = event.As<ReviveResult>();
    Window().SettingButton()->GetNode()->SetActive(true);
    ReviveLevelTrackLogic(ResultName(result.RevivePass));

    const bool wasBarFull = result.Params.ReviveType == ReviveType::Normal;
    if (wasBarFull) {
        // A refused revive ends here: the slot warning is not stopped and the archive keeps what
        // the loss wrote.
        if (!Control().UseRevive(result.RevivePass)) co_return;
        co_await ReviveFromFullBar(result.RevivePass);
    } else {
        ReviveFromTimeOut(result);
    }
    Window().Slots().StopSlotWarning();
    // Only for a full bar, since ReviveFromTimeOut has already added AddTime to its own sum. With
    // a base of 60 and an extra 20 it plays 80 at once, and this line would add the 20 a second
    // time.
    if (wasBarFull && result.AddTime > 0) Window().Clock().PlayAddTime(result.RevivePass, result.AddTime);
    Control().WriteArchiveLevelData(false);
}

Task<> LevelEnding::ReviveFromFullBar(Constant::ReviveType pass) {
    co_await Window().Moves().ShowReviveAnimation();
    UIBalloonGameControl& control = Control();
    // The bar can fill up with the clock already at zero, and the play would then come back with
    // no time to go on.
    if (control.GetEndTime() <= 0) control.AddTime(Config().cfgTConstant.ReviveAddTime);
    // A free revive brings no freeze time; the other kinds do.
    if (pass != Constant::ReviveType::Free) control.AddFreezeTime(control.LevelConfig.ReviveFreezeTime);
}

void LevelEnding::ReviveFromTimeOut(const ReviveResult& result) {
    Window().Clock().PlayAddTime(result.RevivePass, Config().cfgTConstant.ReviveAddTime + result.AddTime);
    // The clock may run out while the bar is full too. Time alone would not help then, so three
    // balloons go back to the board.
    if (!Control().IsFullBySlot()) return;
    for (const Ref<Balloon>& balloon : Control().ReturnToBoard(kReturnedAfterTimeOut))
        Window().Moves().DoBackMove(balloon);
    // Comes last, after the returned balloons have left the bar, so that it works on those that
    // remain.
    Window().Bar().MoveToSlots();
}

void LevelEnding::OnGameFailed() {
    ReviveLevelTrackLogic("Fail");
    Window().OnQuitGame(true);
}

void LevelEnding::OnReplay(const BaseEvent& event) {
    ReviveLevelTrackLogic("Replay");
    // StartGame is given only a level and a type, so the start parameter must be in the window
    // before OnReplayGame runs.
    Window().StartParam = event.As<StartGameEventParam>();
    OnReplayGame();
}

void LevelEnding::OnBoosterExitGame() {
    ReviveLevelTrackLogic("Home");
    DoGoHome(true);
}

// ---- The settings, and leaving

void LevelEnding::OnClickSetting() {
    // The swipe guide is asked for by name because StartRotateGuide sets the status to Playing, so
    // the test for Waiting need not catch it.
    if (Window().Guides().IsDue(GuideId::Swipe) || Control().Status == GameStatus::Waiting) return;
    Window().Pause(PauseReason::Settings);
    UIDialogManager::Instance().Show<UICommonSettingView>(DialogAniType::MoveIn,
                                                          {UICommonSettingView::SettingType::PlayGameSetting});
}

void LevelEnding::OnContinue() const {
    // Releases the pause taken in OnClickSetting, whether the settings or the quit tip was closed.
    Window().Resume(PauseReason::Settings);
}

void LevelEnding::OnQuitReplay() {
    // Sent before the restart, while Control still holds the counts of the play being left.
    SendQuitLevelTrack("replay");
    OnReplayGame();
    const bool isChallenge = Control().Type == LevelType::Challenge;
    RequestInterstitial(isChallenge ? AdPlacement::ad_setting_challenge_replay : AdPlacement::ad_setting_replay,
                        DB::User().Level);
}

void LevelEnding::OnQuitGoHome() {
    SendQuitLevelTrack("setting");
    // False, unlike the exit from the booster dialog: leaving through the settings does not ask
    // for the archived level to be cleared.
    DoGoHome(false);
}

void LevelEnding::OnReplayGame() {
    // The old play is ended before the new one starts; level and type are then read from Control,
    // so the same level is played again.
    Window().OnQuitGame(true);
    Window().StartGame(Control().Level, Control().Type);
}

void LevelEnding::DoGoHome(bool needClearArchiveLevel) {
    Window().OnQuitGame(needClearArchiveLevel);
    Window().HideUI();  // The sky stays until the curtain has covered it and the window is hidden.
    const char* placement = Control().Type == LevelType::Challenge ? "challenge" : "game_mosaicor";
    UILoadingView::I()->Show({.WindowId = UIWindowId::UI_HOME_BALLOON_WINDOW, .Placement = placement, .IsHide = true});
    StopMusic();
    RequestInterstitial(AdPlacement::ad_setting_home, DB::User().Level);
    AdsUtils::I().HideBanner();
}

// ---- Analytics

void LevelEnding::SendFailTrack(bool isTimeout) {
    // Must be set before the report below, as FailType reads it. It keeps its value for the
    // reports that follow the player's answer.
    _isTimeout = isTimeout;
    UIBalloonGameControl& play = Control();
    TrackLogic::LevelFail_Balloon(play.Level, play.TrackData.LevelType, NameOf(play.Type), play.TrackData.CostItem,
                                  play.ReviveCount, BalloonsLeft(), FailType(), DB::User().DynamicDiffculty,
                                  play.TotalBalloons, play.WinningSteakExtraTime);
    // Comes after the report, which thus carries the difficulty the lost play had.
    play.SubDynamicDifficult();
}

void LevelEnding::ReviveLevelTrackLogic(const std::string& result) const {
    const UIBalloonGameControl& play = Control();
    TrackLogic::ReviveLevel_Balloon(play.Level, play.TrackData.LevelType, NameOf(play.Type), result,
                                    play.TrackData.CostItem, play.ReviveCount, BalloonsLeft(), FailType());
}

void LevelEnding::SendQuitLevelTrack(const std::string& placement) const {
    const UIBalloonGameControl& play = Control();
    // Carries no fail type, since the player left a play that was not lost; the balloon total is
    // sent so that the number left can be compared with it.
    TrackLogic::QuitLevel_Balloon(play.Level, play.TrackData.LevelType, NameOf(play.Type), placement,
                                  play.TrackData.CostItem, play.ReviveCount, BalloonsLeft(), play.TotalBalloons,
                                  play.WinningSteakExtraTime);
}

}  // namespace HotFix
