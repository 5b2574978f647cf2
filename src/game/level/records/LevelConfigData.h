/// The play's own copy of its table row, alike for main levels and challenges. Its time grows during the play.
#pragma once

#include "game/config/LevelRows.h"

namespace HotFix {

struct LevelConfigData {
    std::string LevelShapID;
    IntGrid SpecialGroup;  // rows [kind, count]
    int QuestionCount = 0;
    int VineCount = 0;
    int IceCount = 0;
    FloatList CameraAngle;
    int Time = 0;  // seconds
    int ShiftShapeType = 0;
    IntList ChangeShape;
    IntList FixTypes;
    int IsDynaTimeUse = 0;
    float AvgTime = 0;
    float SdTime = 0;
    FloatList DynaLevelTimeCfg;
    FloatList DynaLevelTimeCfg2;
    int ReviveFreezeTime = 0;

    void FillMainLevelConfig(const TLevel& row);
    void FillChallengeConfig(const TChallengeLevel& row);
};

}  // namespace HotFix
