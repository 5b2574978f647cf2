// Saving the play, and resuming it.
#include "game/level/UIBalloonGameControl.h"
#include "core/Logger.h"
#include "game/player/RuntimeUtils.h"

namespace HotFix {
namespace {

// Built only from what the save holds for its cell. Ice, gifts and vines are not set here;
// RestoreBoard adds them for balloons on the board.
Ref<Balloon> MakeBalloon(const LevelBalloonGrid& grid) {
    auto balloon = Make<Balloon>(grid.Col, grid.Row, grid.Layer);
    balloon->InitBalloonType(grid.BalloonType);
    return balloon;
}

// An exact match on all three coordinates. It gives null when no balloon stands there, which is
// how RestoreBoard notices a vine partner that was not restored.
Ref<Balloon> FindAt(const BalloonList& board, int col, int row, int layer) {
    const auto found = std::ranges::find_if(board, [&](const Ref<Balloon>& balloon) {
        return balloon->X == col && balloon->Y == row && balloon->Z == layer;
    });
    return found == board.end() ? nullptr : *found;
}

/// A save can only name shapes that the level's row leads to. Any other name is corruption, and would choose the files
/// that are loaded.
bool NamesOwnShapes(const LevelArchiveData& save, const std::string& ownShape, const ShapeChanges& rowChanges) {
    // Both the balloon count (the key) and the shape must match a registered change. The save may
    // list fewer changes than the row, since DoParseNewShape erases each one it uses.
    const auto isRowChange = [&](const auto& entry) {
        const TShapeLevel* listed = rowChanges.Find(entry.first);
        return listed && listed->LevelShapID == entry.second.LevelShapID;
    };
    const auto leadsToSaved = [&](const auto& entry) { return entry.second.LevelShapID == save.ShapeConfigId; };
    return std::ranges::all_of(save.ShapeLevels, isRowChange) &&
           (save.ShapeConfigId == ownShape || std::ranges::any_of(rowChanges, leadsToSaved));
}

}  // namespace

// New players and level 1 have no save, so for them even a clear does nothing. A clear works
// whether or not the game is running, but a write needs _isRunning.
void UIBalloonGameControl::WriteArchiveLevelData(bool isClear) {
    if (RuntimeUtils::IsNewUser() || Level == 1) return;
    if (isClear) return LevelArchiveData::ClearArchiveLevel(Type);
    if (_isRunning) LevelArchiveData::WriteArchiveLevel(*this);
}

// The checks come before the first assignment, so a false result leaves the game's fields as they
// were. LevelConfig and DictShapeLevel must already hold the level's own values, because the save
// is compared with them before it overwrites them.
bool UIBalloonGameControl::ReadArchiveLevelData() {
    const auto save = LevelArchiveData::ReadArchiveData(Type, Level);
    if (!save) return false;
    if (!NamesOwnShapes(*save, LevelConfig.LevelShapID, DictShapeLevel)) {
        Logger::LogError("[LevelSaveData.ReadArchiveData() => 读取关卡数据出错]");
        return false;
    }

    StarNum = save->StartNum;
    Time = save->Time;
    CostTime = save->CostTime;
    ReviveCount = save->ReviveCount;
    VideoReviveCount = save->VideoReviveCount;
    DeleteBalloonCount = save->DeleteBalloonCount;
    TotalBalloons = save->TotalBalloons;
    LevelConfig.Time = save->GameTotalTime;
    DictShapeLevel = save->ShapeLevels;
    // The shape goes first because it sets the board's bounds and map tree. Reloading is skipped
    // when the level's shape is already in use.
    if (save->ShapeConfigId != ShapeConfigId) SwitchToShape(save->ShapeConfigId);

    RestoreBoard(save->Balloons);
    for (const LevelBalloonGrid& grid : save->SlotBalloons) {
        // Bar balloons go through the normal way in, so a triple that was complete when saved is
        // found and marked again when its third balloon is added.
        if (!grid.IsDelete) AddBalloonToSlots(MakeBalloon(grid));
    }
    return true;
}

// Appends to Layers in two passes. A vine partner can stand later in the list than the balloon
// that names it, so binding waits until the whole board exists.
void UIBalloonGameControl::RestoreBoard(const std::vector<LevelBalloonGrid>& grids) {
    for (const LevelBalloonGrid& grid : grids) {
        if (grid.IsDelete) continue;
        const auto balloon = MakeBalloon(grid);
        balloon->IsOutSideBalloon = grid.IsOutSideBalloon;
        if (grid.IsQuestionBalloon) balloon->ReplaceBalloon(Balloon::QuestionKind);
        balloon->SetIceBalloon(grid.IceLayer);
        balloon->SetGiftBalloons(grid.GiftBalloons);
        Layers.push_back(balloon);
    }
    ListOutsideBalloons();

    for (const LevelBalloonGrid& grid : grids) {
        if (grid.IsDelete || !grid.BindGrid) continue;
        const auto main = FindAt(Layers, grid.Col, grid.Row, grid.Layer);
        const auto partner = FindAt(Layers, grid.BindGrid->Col, grid.BindGrid->Row, grid.BindGrid->Layer);
        // The partner is missing if the save marks it as deleted, and a balloon cannot be bound to
        // itself. Either way the balloon stays without a vine.
        if (!partner || partner == main) continue;
        // The balloon whose grid carries BindGrid becomes the main end of the vine, and the other
        // end gets the opposite flag.
        main->SetBindVineBalloon(partner, true);
        partner->SetBindVineBalloon(main, false);
    }
}

}  // namespace HotFix
