// The course of a play: its start, its clock and its three ends.
#include "game/level/UIBalloonGameControl.h"

#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/level/BattleEvent.h"
#include "game/level/board/BalloonGameMapHelper.h"
#include "game/level/records/LevelDynamicHistory.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/DB.h"
#include "game/player/analytics/TrackLogic.h"

namespace HotFix {
namespace {

constexpr int ChallengeStars = 100;

}  // namespace

// ResetPlay comes first because the loaders below work from Level and Type. A missing table row
// throws in LoadLevelConfig while _isRunning is still false, so PassLevel can't win a half-started
// play. A resumed save returns early: it is neither dealt anew nor written back, and
// AdjustLevelTime is not run on it.
void UIBalloonGameControl::StartGame(int level, LevelType type) {
    ResetPlay(level, type);
    LoadUnlockTypeConfig();
    LoadLevelConfig();
    _isRunning = true;
    IsArchiveLevelData = ReadArchiveLevelData();
    TrackData.TrackLevelType(Level);
    if (IsArchiveLevelData) return;

    LoadLevelData();
    WriteArchiveLevelData(false);
    AdjustLevelTime();
}

// Clears only what belongs to one play. LevelConfig and the shape keep their old values until
// LoadLevelConfig refills them, and IsArchiveLevelData until StartGame assigns it.
void UIBalloonGameControl::ResetPlay(int level, LevelType type) {
    Level = level;
    Type = type;
    Status = GameStatus::Waiting;
    ReviveCount = VideoReviveCount = StarNum = Combo = DeleteBalloonCount = FreezeTime = WinningSteakExtraTime = 0;
    Time = CostTime = FreezePassedTime = HistoryZ1 = LevelZ1 = 0;
    HasGuideLevel = IsChangeBalloonShape = _isRunning = false;
    ActivityBalloonId = GlobalMgr::ActivityMgr().GetActivityBalloonCount();
    Layers.clear();
    Slots.Clear();
    TrackData.Clear();
    _allTypes.clear();
    _statisticsBalloons.clear();
}

// A main level missing from the table is folded into the interval that begins at loopStart. With
// loopStart 101 and interval 50, level 233 becomes 101 + 132 % 50 = 133. A zero interval would
// divide by zero, so the level stays as it is, isn't found and falls back to row 1. Challenge
// levels are returned unchecked.
int UIBalloonGameControl::AdjustLevel(int level, LevelType type) {
    const auto& levels = Config().cfgTLevel;
    if (type == LevelType::Challenge || levels.Find(level)) return level;

    const int64_t loopStart = Config().cfgTConstant.LevelLoopId;
    const int interval = Config().cfgTConstant.LevelLoopIntervalValue;
    const int looped = interval == 0 ? level : static_cast<int>(loopStart + (level - loopStart) % interval);
    return levels.Find(looped) ? looped : 1;
}

void UIBalloonGameControl::LoadLevelConfig() {
    const int id = AdjustLevel(Level, Type);
    if (Type == LevelType::Challenge) {
        LevelConfig.FillChallengeConfig(Config().cfgTChallengeLevel.At(id));
    } else {
        LevelConfig.FillMainLevelConfig(Config().cfgTLevel.At(id));
    }
    ShiftShaperType = LevelConfig.ShiftShapeType;
    SwitchToShape(LevelConfig.LevelShapID);
    RegisterShapeChanges();
}

// Finish and Fail hold against this setter; FailGame, PassLevel and ResetPlay assign Status
// directly instead.
void UIBalloonGameControl::ChangeGameStatus(GameStatus status) {
    if (!IsDecided()) Status = status;
}

bool UIBalloonGameControl::FailGame() {
    if (IsDecided() || !IsFullBySlot()) return false;
    Status = GameStatus::Fail;
    return true;
}

// A group that is still listed but holds no balloons counts as empty.
bool UIBalloonGameControl::IsFinish() const {
    return Layers.empty() && std::ranges::all_of(Slots, [](const auto& group) { return group.Balloons.empty(); });
}

bool UIBalloonGameControl::PassLevel() {
    if (!_isRunning || IsDecided() || !IsFinish()) return false;

    LoadLevelShapeConfig(LevelConfig.LevelShapID);  // the points are those of the level's own shape
    // Must run before the tracking call, which reports the LevelZ1 computed here. The tracked
    // level is the member Level, so raising the user's level doesn't alter it.
    RecordWin();
    TrackLogic::LevelVictory_Balloon(Level, TrackData.LevelType, NameOf(Type), TrackData.CostItem, ReviveCount, StarNum,
                                     DB::User().DynamicDiffculty, LevelZ1, static_cast<int>(CostTime), TotalBalloons,
                                     WinningSteakExtraTime, GetEndTime());

    // Counts how many whole time limits were used up, with a guard for levels whose limit is 0.
    // For 90 balloons and 130 of 200 seconds, timesOver is 0 and the result is 90 / 3 + 0 - 1 =
    // 29. LevelConfig.Time includes whatever AddTime has added.
    const int timesOver = LevelConfig.Time == 0 ? 0 : static_cast<int>(Time) / LevelConfig.Time;
    const int intelligence = ShapeConfig.BalloonCount() / TripleSize + timesOver / 3 - 1;
    Global::DispatchEvent(GameVictory, GameStatisticsData{_statisticsBalloons, Type, intelligence});
    Status = GameStatus::Finish;
    return true;
}

// A challenge win returns at once: the user's level stays put and LevelZ1 keeps the 0 from
// ResetPlay.
void UIBalloonGameControl::RecordWin() {
    if (Type == LevelType::Challenge) return DB::Challenge().FinishChallenge(ChallengeStars);

    User& user = DB::User();
    if (LevelConfig.IsDynaTimeUse != 0) {
        // How many standard deviations the play lasted beyond the average: 130 seconds against an
        // average of 100 and a deviation of 20 gives 1.5, and faster plays come out negative. A
        // deviation of 0 yields 0 instead of a division by zero.
        LevelZ1 = LevelConfig.SdTime == 0 ? 0 : (CostTime - LevelConfig.AvgTime) / LevelConfig.SdTime;
        // Recorded before the level goes up, so the entry belongs to the level just played.
        LevelDynamicHistory::AddLevelDynamicTimeData(user.Level, LevelZ1, CostTime);
    }
    // The bound keeps the increment from overflowing a signed int.
    if (user.Level() < std::numeric_limits<int>::max()) user.Level = user.Level() + 1;
    GlobalMgr::CheckUnlockBackGround();
}

void UIBalloonGameControl::QuitLevel(bool needClearArchive) {
    _isRunning = false;
    if (needClearArchive) LevelArchiveData::ClearArchiveLevel(Type);
    // The exchange empties Layers before the first Receive, so code reached from there sees no
    // board balloons. The bar is walked through the copy that All returns and cleared afterwards.
    for (const auto& balloon : std::exchange(Layers, {})) balloon->Receive();
    for (const auto& balloon : Slots.All()) balloon->Receive();
    Slots.Clear();
    EndTimeFreeze();
    // Leaving in any status but Finish counts as a loss, including a play still Waiting or
    // Playing.
    if (Status != GameStatus::Finish) Global::DispatchEvent(GameFail);
}

Vec3 UIBalloonGameControl::GetLocalPosition(const Balloon& balloon) const {
    return BalloonGameMapHelper::GetLocalPosition(balloon.X, balloon.Y, static_cast<float>(balloon.Z), MaxZ,
                                                  ShapeConfig.IsCross);
}

// Rounds down, so 180 seconds with 30.5 used shows 149, and the last fraction of a second already
// reads 0. Overtime is held at 0.
int UIBalloonGameControl::GetEndTime() const {
    return std::max(FloorToInt(static_cast<float>(LevelConfig.Time) - Time), 0);
}

// Raises the limit and leaves Time alone, so Time still tells how much was used. The save is
// rewritten after the change so that it is taken with the new limit.
void UIBalloonGameControl::AddTime(int seconds) {
    LevelConfig.Time += seconds;
    Global::DispatchEvent(BattleEvent::GameAddTime);
    WriteArchiveLevelData(false);
}

void UIBalloonGameControl::AddFreezeTime(int seconds) {
    if (seconds == 0) return;
    // Read before the sum changes, to tell a new freeze from a longer one. Adding 10 and then 5
    // sends StartTimeFreeze, then TimeFreezeChange with 15 in total.
    const bool wasFrozen = FreezeTime != 0;
    FreezeTime += seconds;
    Global::DispatchEvent(wasFrozen ? BattleEvent::TimeFreezeChange : BattleEvent::StartTimeFreeze);
}

// Sends StopTimeFreeze even if no freeze was running, as QuitLevel does on every exit. With
// FreezeTime back at 0, the next AddFreezeTime counts as a new start.
void UIBalloonGameControl::EndTimeFreeze() {
    FreezeTime = 0;
    FreezePassedTime = 0;
    Global::DispatchEvent(BattleEvent::StopTimeFreeze);
}

}  // namespace HotFix
