/// Rows of the tables that describe levels and balloons.
#pragma once

#include "game/config/Columns.h"

namespace HotFix {

/// A main level, keyed by its number: a board whose clock may also follow the player's pace.
struct TLevel {
    RECORD(TLevel);
    FIELD(int, ID);
    FIELD(int, Time);  // seconds
    FIELD(int, IsDynaTimeUse);
    FIELD(FloatList, DynaLevelTimeCfg);   // [upper factor, lower factor, time-outs a step, seconds a step]
    FIELD(FloatList, DynaLevelTimeCfg2);  // the same for paying players
    FIELD(float, AvgTime);
    FIELD(float, SdTime);             // with AvgTime, turns a completion time into a z-value
    FIELD(std::string, LevelShapID);  // the shape file
    FIELD(int, ShiftShapeType);
    FIELD(int, QuestionCount);
    FIELD(int, IceCount);
    FIELD(int, VineCount);
    FIELD(IntGrid, SpecialGroup);  // rows [balloon kind, count]
    FIELD(IntList, FixTypes);
    FIELD(FloatList, CameraAngle);
    FIELD(float, Scale);
    FIELD(FloatList, AnchorPosOffset);
    FIELD(int, IsHard);
    FIELD(IntList, ChangeShape);
    FIELD(int, ReviveFreezeTime);
};

/// A daily-challenge level, keyed 10000 + month * 100 + day.
struct TChallengeLevel {
    RECORD(TChallengeLevel);
    FIELD(int, ID);
    FIELD(int, Time);                 // seconds
    FIELD(std::string, LevelShapID);  // the shape file
    FIELD(int, ShiftShapeType);
    FIELD(int, QuestionCount);
    FIELD(int, IceCount);
    FIELD(int, VineCount);
    FIELD(IntGrid, SpecialGroup);  // rows [balloon kind, count]
    FIELD(IntList, FixTypes);
    FIELD(FloatList, CameraAngle);
    FIELD(float, Scale);
    FIELD(FloatList, AnchorPosOffset);
    FIELD(int, IsHard);
    FIELD(IntList, ChangeShape);
    FIELD(int, ReviveFreezeTime);
};

/// A shape that a board changes into when that many balloons are left.
struct TShapeLevel {
    RECORD(TShapeLevel);
    FIELD(int, ID);
    FIELD(std::string, LevelShapID);
    FIELD(int, BalloonCount);
    FIELD(float, Scale);
    FIELD(FloatList, AnchorPosOffset);
};

/// One kind of balloon.
struct TBalloonType {
    RECORD(TBalloonType);
    FIELD(int, ID);
    FIELD(int, ModelType);
    FIELD(int, FunctionType);  // 0 and 1 are textured; from 2 up, a special balloon
    FIELD(IntList, FunctionParam);
    FIELD(std::string, Res);  // texture name, or the template of a special balloon
    FIELD(std::string, Icon);
    FIELD(IntList, Color);
    FIELD(int, RoateY);  // degrees about the vertical axis
};

/// The kinds that join the game from a main level on.
struct TBalloonUnlock {
    RECORD(TBalloonUnlock);
    FIELD(int, ID);
    FIELD(int, Level);
    FIELD(IntList, Ids);  // balloon kinds
};

}  // namespace HotFix
