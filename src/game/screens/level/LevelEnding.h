/// Every way out of a play: the win and its result dialogs, the loss and its revive offer, and the settings with their
/// roads to a replay and home. It tells the dialogs what to show and acts on their answers.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class UICompleteAniView;

class LevelEnding : public LevelPart {
public:
    using LevelPart::LevelPart;

    /// See UIBalloonGameWindow::FinishGame.
    bool FinishGame();
    /// The play has just been lost.
    void ShowReviveDialog(ReviveType reviveType);

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;

    Task<> PlayPassAni();
    void ShowResult();
    void OnOpenFinishUI();
    bool RollBonus() const;
    void OnStarsMultiplied(bool isTaken, const BaseEvent& event);
    void ShowSettlement() const;
    void OnNextLevel() const;

    Task<> OnHandleReviveEvent(BaseEvent event);
    Task<> ReviveFromFullBar(Constant::ReviveType pass);
    void ReviveFromTimeOut(const ReviveResult& result);
    void OnGameFailed();
    void OnReplay(const BaseEvent& event);
    void OnBoosterExitGame();

    void OnClickSetting();
    void OnContinue() const;
    void OnQuitReplay();
    void OnQuitGoHome();
    void OnReplayGame();
    void DoGoHome(bool needClearArchiveLevel);

    int BalloonsLeft() const { return static_cast<int>(Control().Layers.size()); }
    const char* FailType() const { return _isTimeout ? "Time" : "Space"; }
    void SendFailTrack(bool isTimeout);
    void ReviveLevelTrackLogic(const std::string& result) const;
    void SendQuitLevelTrack(const std::string& placement) const;

    Ref<UICompleteAniView> _uiCompleteAni;
    bool _isTimeout = false;  // of the last loss
};

}  // namespace HotFix
