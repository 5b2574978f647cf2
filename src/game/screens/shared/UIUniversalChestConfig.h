/// The timing of the chest dialog, set on the root of its template. Times are seconds, lengths canvas units.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

class UIUniversalChestConfig : public Component {
public:
    RECORD_EXTENDS(UIUniversalChestConfig, Component);
    FIELD(float, FlyToCenterTime, 0.6f);
    FIELD(float, FlyToCenterTargetScale, 1.f);
    FIELD(Curve, FlyToCenterCurve);
    FIELD(float, FlyToCenterPosY, 0.f);
    FIELD(float, ShowOpenBtnDelay, 0.f);
    FIELD(float, BezierCtrPointW, 0.75f);     // the share of the start's x at which the flight bends
    FIELD(float, ChestDropDistance, -100.f);  // the height at which it opens
    FIELD(float, ChestDropTime, -100.f);
    FIELD(Curve, ChestDropCurve);
    FIELD(float, OpenBtnFadeOutTime, 0.3f);
    FIELD(float, ItemPopUpDelayTime, 0.2f);
    FIELD(float, ItemPopUpTime, 0.2f);
    FIELD(float, ItemPopUpIntervalTime, 0.2f);
    FIELD(Curve, ItemPopUpCurve);
    FIELD(float, ItemPopUpBeforeScale, 0.5f);
    FIELD(float, ItemPopUpAfterScale, 1.f);
    FIELD(float, ItemPopUpScaleTime, 1.f);
    FIELD(Curve, ItemPopUpScaleCurve);
    FIELD(float, ItemIdleHeight, 0.2f);
    FIELD(float, ItemIdleTime, 0.2f);
    FIELD(Curve, ItemIdleCurve);
};

}  // namespace HotFix
