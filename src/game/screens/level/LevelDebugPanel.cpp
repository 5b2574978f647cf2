/*
 * Gives a debug build two shortcuts through a level. One button clears the board and then takes
 * the usual win path through the window's FinishGame; the other starts a task that taps hinted
 * balloons until the play is decided or the auto-collect takes over. Both buttons and the frame
 * rate display follow one global switch, and without the debug setting no click handlers are
 * attached.
 */
#include "game/screens/level/LevelDebugPanel.h"

#include "core/Logger.h"
#include "core/settings/FrameworkSetting.h"
#include "game/managers/GlobalMgr.h"
#include "game/screens/level/AutoComplete.h"
#include "game/screens/level/LevelBar.h"
#include "shell/ui/ShowFPS.h"

namespace HotFix {
namespace {

constexpr float kSecondsPerMove = 1;

}  // namespace

void LevelDebugPanel::ParseComponentExt() {
    if (!FrameworkSetting::Setting().IsDebug) return;
    AddClickEvent(_uiBtnNext, &LevelDebugPanel::Finish);
    AddClickEvent(_uiBtnAI, &LevelDebugPanel::StartAutoPlayer);
}

void LevelDebugPanel::RegisterUIEvent() {
    Listen(Global::Dispatcher(), GlobalEvent::ChangeBattleGMStatus, {this, &LevelDebugPanel::RefreshButtons});
}

void LevelDebugPanel::RefreshButtons() {
    if (!FrameworkSetting::Setting().IsDebug) return;
    const bool isShown = GlobalMgr::ShowBattleGM();
    _uiBtnNext->GetNode()->SetActive(isShown);
    _uiBtnAI->GetNode()->SetActive(isShown);
    if (const auto frameRate = Shell::ShowFPS::Instance()) frameRate->SetEnabled(isShown);
}

void LevelDebugPanel::Finish() {
    if (Control().Status != GameStatus::Playing) return;
    if (!Control().GmDeleteAllBalloons()) return Logger::LogError("关卡数据错误，无法通关");
    Window().FinishGame();
}

void LevelDebugPanel::StartAutoPlayer() {
    // A click while the task still runs is ignored, or two players would tap the same board.
    if (!_autoPlay.IsPending()) _autoPlay = RunAutoPlayer();
}

Task<> LevelDebugPanel::RunAutoPlayer() {
    co_await Within(Play().Token());
    float untilMove = 0;
    while (!Control().IsDecided() && !Window().AutoCollect().IsRunning()) {
        // The countdown stands still outside Playing. It starts at 0, so the first hint is used at
        // once, and it stays spent while a hint yields no balloons, so the next frame tries again.
        if (Control().Status == GameStatus::Playing && (untilMove -= Time::Delta()) <= 0.001f) {
            for (const Ref<Balloon>& balloon : Control().UseHint()) {
                untilMove = kSecondsPerMove;
                Window().Bar().OnClickBalloon(balloon, true);
            }
        }
        co_await NextFrame();
    }
}

}  // namespace HotFix
