/// The level screen. It owns the rules of the running play and the parts that show it, starts a play, drives it frame
/// by frame and ends it. One window, one controller and one 3D scene serve every play.
#pragma once

#include <set>

#include "framework/views/UIWindowBase.h"
#include "game/level/UIBalloonGameControl.h"
#include "game/screens/Prelude.h"
#include "game/screens/level/PlayScope.h"

namespace HotFix {

class AutoComplete;
class AutoHint;
class BalloonGameEvent;
class BoardMoves;
class LevelBar;
class LevelBoosters;
class LevelClock;
class LevelCombo;
class LevelDebugPanel;
class LevelEnding;
class LevelGuides;
class LevelRankChest;
class LevelScene;
class MagicStick;
class PreLevelBoosters;
class Projectiles;
class SlotRow;
class SpecialBalloons;

/// What a paused play waits for the player to close.
enum class PauseReason { Settings, RankChest, Payment };

class UIBalloonGameWindow : public UIWindowBase {
public:
    using StartGameEventParam = HotFix::StartGameEventParam;

    // On the UI bus, under this class. The last two carry the id of the introduction's guide step.
    static constexpr auto OPEN_FINISH_UI = "OnOpenFinishUI";
    static constexpr auto FuncBalloonGuideStart = "funcBalloonGuideStart";
    static constexpr auto FuncBalloonGuideEnd = "funcBalloonGuideEnd";

    UIBalloonGameWindow();
    ~UIBalloonGameWindow() override;

    /// Opens the window, which starts that level.
    static Ref<UIBalloonGameWindow> OpenLevel(const StartGameEventParam& param);

    /// What the running play was started with.
    StartGameEventParam StartParam;
    /// False until the play's guide and pre-level boosters are over.
    bool CanRotate = false;

    UIBalloonGameControl& Control() const { return *_wndControl; }
    PlayScope& Play() { return _play; }

    BalloonGameEvent& Input() const;
    LevelScene& Scene() const;
    SlotRow& Slots() const;
    LevelBar& Bar() const;
    BoardMoves& Moves() const;
    AutoComplete& AutoCollect() const;
    AutoHint& Hint() const;
    LevelClock& Clock() const;
    LevelCombo& Combo() const;
    LevelGuides& Guides() const;
    LevelRankChest& RankChest() const;
    LevelEnding& Ending() const;
    SpecialBalloons& Specials() const;
    Projectiles& Missiles() const;
    MagicStick& Magic() const;
    LevelDebugPanel& Debug() const;

    /// The button of one of the four boosters; empty for any other item.
    Ref<Node> ItemButton(ItemID item) const;
    const Ref<Button>& SettingButton() const { return _uiBtnSetting; }

    Task<> StartGame(int level, LevelType levelType);
    /// The level start: pre-level boosters, then the play is the player's. Nothing while a guide runs.
    Task<> DoGuideEndAction();
    /// Wins the play if nothing is left of it; true at most once a play.
    bool FinishGame();
    void OnQuitGame(bool needClearArchiveLevel);
    void StopFrameLoop() { _frameLoop.Renew(); }
    void HideUI();

    /// Sets Waiting and stops the combo. Until `Resume`, whatever an effect makes of the status, the clock stands
    /// still and the play is neither won nor lost.
    void Pause(PauseReason reason);
    /// Sets Playing and lets the combo run on.
    void Resume(PauseReason reason);
    bool IsPaused() const { return !_pauses.empty(); }

    /// Shows an effect for a moment at a world point of the interface. Sound 0 is none.
    Task<> PlayEffect(Vec3 point, std::string path, int soundId);
    /// Flies an effect between two world points of the interface.
    Task<> PlayEffect(Vec3 start, Vec3 end, std::string path, Seconds moveTime);

    /// For the parts: a listener on the UI bus that is live while the window is shown.
    using UIWindowBase::AddEventListener;

    void Dispose() override;

private:
    void InitWindowParam() override;
    void ParseComponent() override;
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void OnActive(const Args& args) override;

    template <class Part>
    Ref<Part> AddPart();
    void EndPendingSteps();
    std::array<Ref<CanvasGroup>, 2> CanvasGroups() const;
    void ShowUI();
    void RefreshUI();
    Task<> RunFrameLoop(CancelToken loop);
    bool IsClockRunning() const;
    Task<Ref<Node>> PrepareEffect(std::string path, Vec3 point);

    Bound<CanvasGroup> _contentCanvasGroup{this, "Content"};
    Bound<CanvasGroup> _safeAreaCanvasGroup{this, "uiSafeArea"};
    Bound<Node> _uiBannerBottom{this, "Content/uiBannerBottom"};
    Bound<Button> _uiBtnSetting{this, "uiSafeArea/uiTop/uiBtnSetting"};
    Bound<Text> _uiTxtLevel{this, "uiSafeArea/uiTop/uiStar/uiTxtLevel"};
    std::map<ItemID, Ref<Node>> _uiItems;

    Ref<UIBalloonGameControl> _wndControl;
    PlayScope _play;
    CancelSource _frameLoop;
    std::set<PauseReason> _pauses;

    Ref<BalloonGameEvent> _balloonGameEvent;
    Ref<LevelScene> _scene;
    Ref<SlotRow> _slots;
    Ref<LevelBar> _bar;
    Ref<BoardMoves> _moves;
    Ref<AutoComplete> _autoComplete;
    Ref<AutoHint> _hint;
    Ref<LevelClock> _clock;
    Ref<LevelCombo> _combo;
    Ref<LevelGuides> _guides;
    Ref<LevelRankChest> _rankChest;
    Ref<LevelEnding> _ending;
    Ref<SpecialBalloons> _specials;
    Ref<Projectiles> _projectiles;
    Ref<MagicStick> _magicStick;
    Ref<LevelBoosters> _boosters;
    Ref<PreLevelBoosters> _buffs;
    Ref<LevelDebugPanel> _debug;
};

}  // namespace HotFix
