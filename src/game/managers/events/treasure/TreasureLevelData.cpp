/*
 * Builds a board from its map row and lays the saved digs over it. Each gem keeps a list of its
 * cells still covered, and digging shortens the lists until the gem, and in the end the board, is
 * finished. Cells are numbered row by row from 0.
 */
#include "game/managers/events/treasure/TreasureLevelData.h"

#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"

namespace HotFix {

TreasureLevelData::TreasureLevelData(int id, int level) : _levelConfigId(id), _currentLevel(level) {
    const THiddenTempleMap* map = Config().cfgTHiddenTempleMap.Find(id);
    if (!map) return;
    // The width must be set before any gem is placed, because GetIndex multiplies by it.
    _colMax = map->Size.at(0);
    _rowMax = map->Size.at(1);
    for (const IntList& gem : map->MapCfg) _gems.push_back(PlaceGem(gem.at(0), /*row=*/gem.at(2), /*col=*/gem.at(1)));
}

GemData TreasureLevelData::PlaceGem(int kind, int row, int col) const {
    // Kind 2 at row 1, column 3 of a board six wide lies on cell 9 and gets the id 2009.
    GemData gem{kind, row, col, kind * 1000 + GetIndex(row, col), Config().cfgTHiddenTempleGem.Find(kind), {}};
    const auto& saved = DB::TreasureData();
    // A collected gem, or one without a config row, covers no cells and so counts as finished.
    if (!gem.GemConfig || saved.CollectedGem.Contains(gem.GemId)) return gem;

    for (int down = 0; down < gem.GemConfig->Size.at(1); ++down) {
        for (int across = 0; across < gem.GemConfig->Size.at(0); ++across) {
            const int cell = GetIndex(row + down, col + across);
            if (!saved.OpenIndex.Contains(cell)) gem.CoveredCells.push_back(cell);
        }
    }
    return gem;
}

void TreasureLevelData::OpenCell(int index) {
    auto& dug = DB::TreasureData().OpenIndex;
    if (dug.Contains(index)) return;
    dug.Add(index);
    for (GemData& gem : _gems) {
        // Asking whether this dig removed a cell keeps gems found earlier from being announced
        // again.
        if (std::erase(gem.CoveredCells, index) > 0 && gem.IsFinish()) Global::DispatchEvent(GemCollected, gem);
    }
}

bool TreasureLevelData::IsFinish() const {
    return std::ranges::all_of(_gems, &GemData::IsFinish);
}

bool TreasureLevelData::HasUnClaimReward() const {
    for (int level = 1; level <= _currentLevel; ++level) {
        if (!DB::TreasureData().ClaimRewardLevel.Contains(level)) return true;
    }
    return false;
}

int TreasureLevelData::GetGuideGemIndex() const {
    int cell = -1;
    int nearest = std::numeric_limits<int>::max();
    for (const GemData& gem : _gems) {
        const int squaredDistance = gem.Row * gem.Row + gem.Col * gem.Col;
        // Of two gems equally near, the later in the list wins.
        if (gem.IsFinish() || squaredDistance > nearest) continue;
        nearest = squaredDistance;
        cell = GetIndex(gem.Row, gem.Col);
    }
    return cell;
}

}  // namespace HotFix
