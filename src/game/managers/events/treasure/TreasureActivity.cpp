/*
 * Pays a pickaxe for each counted win and leads the player from board to board. The save holds the
 * board's id, and the board object is built from it when first needed, so the two must be dropped
 * together. Joining gives the first pickaxes and draws the first board; FinishLevel replaces a
 * complete board until the last one.
 */
#include "game/managers/events/treasure/TreasureActivity.h"

#include "framework/events/Global.h"
#include "game/config/ConstantRows.h"
#include "game/managers/Grant.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

// A board's id is its level in hundreds plus its variant, from 1.
constexpr int kIdsPerLevel = 100;
constexpr int kVariants = 10;

int Pickaxes() {
    return DB::User().GetItemNum(ItemID::Pickaxe);
}

void GrantPickaxes(int count) {
    Grant({{ToInt(ItemID::Pickaxe), count}}, ItemPlacement::treasure_activity);
}

bool IsLastAndFinished(const TreasureLevelData& board) {
    return board.IsFinish() && board.CurrentLevel() >= TreasureLevelData::MaxLevel;
}

}  // namespace

void TreasureActivity::SetUp() {
    ListenForWins();
    // CurLevelData would draw and save a board if there were none, so it is asked only for an open
    // event or a saved board.
    if (IsOpen() || DB::TreasureData().CurLevel > 0) _hasAllLevelPassed = IsLastAndFinished(*CurLevelData());
}

void TreasureActivity::OnJoin() {
    _hasAllLevelPassed = false;
    GrantPickaxes(Tuning().HiddenTempleDefaultPickaxeNum);
    GenTreasureLevelData(1);
    Global::DispatchEvent(TreasureActivityOnJoin);
}

void TreasureActivity::OnReset() {
    DB::TreasureData().ResetData();
    DB::TreasureData().ClaimRewardLevel.Clear();
    if (Pickaxes() > 0)
        DB::User().UseItem(ItemID::Pickaxe, Pickaxes(), DB::User().Level, ItemPlacement::treasure_finish);
    _curLevelData = nullptr;
}

void TreasureActivity::OnGameVictory(const GameStatisticsData&) {
    // A complete board earns no more pickaxes until FinishLevel has moved on.
    if (!IsJoin() || (_curLevelData && _curLevelData->IsFinish())) return;
    ++_addTempScore;
    GrantPickaxes(1);
}

void TreasureActivity::GenTreasureLevelData(int level) {
    auto& boardId = DB::TreasureData().CurLevel;
    // A saved id wins over the level passed in. Level 3 draws from 301 to 310, and dividing 304 by
    // 100 gives the level back.
    if (boardId == 0) boardId = level * kIdsPerLevel + Random::Range(1, kVariants + 1);
    _curLevelData = Make<TreasureLevelData>(boardId(), boardId / kIdsPerLevel);
}

Ref<TreasureLevelData> TreasureActivity::CurLevelData() {
    if (!_curLevelData) GenTreasureLevelData(1);
    return _curLevelData;
}

void TreasureActivity::OpenCell(int index) {
    CurLevelData()->OpenCell(index);
    if (Pickaxes() <= 0) ChangeViewState(ViewChangeType::RedPoint);
}

bool TreasureActivity::FinishLevel() {
    const auto board = CurLevelData();
    if (!board->IsFinish()) return false;

    _hasAllLevelPassed = IsLastAndFinished(*board);
    if (!_hasAllLevelPassed) {
        // A new board is drawn only while the saved id is 0, so the reset has to come first.
        DB::TreasureData().ResetData();
        GenTreasureLevelData(board->CurrentLevel() + 1);
    }
    return _hasAllLevelPassed;
}

void TreasureActivity::ForceFinishActivity() {
    // Without a board no reward counts as unclaimed, so the reset goes before the state check.
    OnReset();
    CheckUpdateState();
}

bool TreasureActivity::HasFailFinish() {
    return Pickaxes() > 0 || _curLevelData;
}

bool TreasureActivity::ShowRedPoint() {
    return Pickaxes() > 0 && !_hasAllLevelPassed;
}

}  // namespace HotFix
