/*
 * Copies a main or a challenge table row into the play's config. The columns that both row types
 * have go through one template, which finds them by name, so a new shared column belongs there.
 */
#include "game/level/records/LevelConfigData.h"

namespace HotFix {
namespace {

template <class Row>
void CopySharedColumns(const Row& row, LevelConfigData& data) {
    data.LevelShapID = row.LevelShapID;
    data.SpecialGroup = row.SpecialGroup;
    data.QuestionCount = row.QuestionCount;
    data.VineCount = row.VineCount;
    data.IceCount = row.IceCount;
    data.CameraAngle = row.CameraAngle;
    data.Time = row.Time;
    data.ShiftShapeType = row.ShiftShapeType;
    data.ChangeShape = row.ChangeShape;
    data.FixTypes = row.FixTypes;
    data.ReviveFreezeTime = row.ReviveFreezeTime;
}

}  // namespace

void LevelConfigData::FillMainLevelConfig(const TLevel& row) {
    CopySharedColumns(row, *this);
    IsDynaTimeUse = row.IsDynaTimeUse;
    AvgTime = row.AvgTime;
    SdTime = row.SdTime;
    DynaLevelTimeCfg = row.DynaLevelTimeCfg;
    DynaLevelTimeCfg2 = row.DynaLevelTimeCfg2;
}

void LevelConfigData::FillChallengeConfig(const TChallengeLevel& row) {
    CopySharedColumns(row, *this);
    // AvgTime, SdTime and the two DynaLevelTimeCfg lists are not reset: they keep what they held
    // before.
    IsDynaTimeUse = 0;
}

}  // namespace HotFix
