/// One board of the treasure dig and the gems buried in it. The dug cells are saved, so a board is rebuilt after a
/// restart exactly as it was left.
#pragma once

#include "game/config/EventRows.h"

namespace HotFix {

struct GemData {
    int GemCfgId = 0;
    // Its top-left cell.
    int Row = 0;
    int Col = 0;
    int GemId = 0;  // unique on its board
    const THiddenTempleGem* GemConfig = nullptr;
    IntList CoveredCells;  // its cells that are not dug yet

    bool IsFinish() const { return CoveredCells.empty(); }
};

class TreasureLevelData : public Object {
public:
    static constexpr int MaxLevel = 5;
    /// On the global bus with the GemData that a dig has freed.
    static constexpr auto GemCollected = "gemCollect";

    /// The board of that THiddenTempleMap row.
    TreasureLevelData(int id, int level);

    int LevelConfigId() const { return _levelConfigId; }
    /// From 1.
    int CurrentLevel() const { return _currentLevel; }
    int RowMax() const { return _rowMax; }
    int ColMax() const { return _colMax; }
    int GetIndex(int row, int col) const { return row * _colMax + col; }
    const std::vector<GemData>& AllGemData() const { return _gems; }

    /// Digs a cell; one that is open already is left alone.
    void OpenCell(int index);
    /// Every gem is found.
    bool IsFinish() const;
    /// The reward of some level up to this one, itself included, is not claimed.
    bool HasUnClaimReward() const;
    /// The top-left cell of the hidden gem nearest to the top-left corner, or -1.
    int GetGuideGemIndex() const;

private:
    GemData PlaceGem(int kind, int row, int col) const;

    int _levelConfigId;
    int _currentLevel;
    int _rowMax = 0;
    int _colMax = 0;
    std::vector<GemData> _gems;
};

}  // namespace HotFix
