/// An unfinished play as it is saved, one for each level type, so that closing the app does not lose the board.
/// New and paying players have none. A save serves only the level, app version and asset version it was made with.
#pragma once

#include "game/config/LevelRows.h"
#include "game/contracts/LevelParams.h"

namespace HotFix {

class UIBalloonGameControl;

struct BalloonBindGrid {
    RECORD(BalloonBindGrid);
    FIELD(int, Layer);
    FIELD(int, Row);
    FIELD(int, Col);
};

struct LevelBalloonGrid {
    RECORD(LevelBalloonGrid);
    FIELD(int, Layer);
    FIELD(int, Row);
    FIELD(int, Col);
    FIELD(int, BalloonType);  // its kind; the hidden one for a question balloon
    FIELD(int, Group);
    FIELD(bool, IsQuestionBalloon);
    FIELD(bool, IsOutSideBalloon);
    FIELD(int, IceLayer);
    FIELD(std::optional<BalloonBindGrid>, BindGrid);  // the partner, on the main end of a vine only
    FIELD(std::optional<IntList>, GiftBalloons);
    FIELD(bool, IsDelete);
};

/// Shape changes by the number of balloons left at which they happen.
using ShapeChanges = OrderedMap<int, TShapeLevel>;

struct LevelArchiveData {
    RECORD(LevelArchiveData);
    FIELD(int, Level);
    FIELD(int, StartNum);  // stars
    FIELD(int, DeleteBalloonCount);
    FIELD(float, Time);
    FIELD(float, CostTime);
    FIELD(int, GameTotalTime);
    FIELD(int, ReviveCount);
    FIELD(int, VideoReviveCount);
    FIELD(int, TotalBalloons);
    FIELD(std::vector<LevelBalloonGrid>, Balloons);
    FIELD(std::vector<LevelBalloonGrid>, SlotBalloons);
    FIELD(ShapeChanges, ShapeLevels);
    FIELD(std::string, ShapeConfigId);
    FIELD(std::string, AppVersion);
    FIELD(int64_t, LastestAssetVersion);

    /// The save that this level can be resumed from. One that is corrupt is logged and not returned.
    static std::optional<LevelArchiveData> ReadArchiveData(LevelType levelType, int level);
    /// Saves the play, or clears the save of one that is won or lost.
    static void WriteArchiveLevel(const UIBalloonGameControl& control);
    static void ClearArchiveLevel(LevelType levelType);
};

}  // namespace HotFix
