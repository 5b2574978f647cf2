/// The tuning of a balloon's way into the bar and out of it. The launch scene carries it. Times are in seconds and
/// distances in world units.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class BalloonMoveParam : public Component {
public:
    RECORD_EXTENDS(BalloonMoveParam, Component);

    // The jump to the bar curves through a point this far above the balloon, and lasts distance / speed within the
    // bounds.
    FIELD(float, JumpHeight, 3);
    FIELD(float, JumpMoveSpeed, 20);
    FIELD(float, JumpMoveTimeMin, 0.5f);
    FIELD(float, JumpMoveTimeMax, 1);
    FIELD(Curve, JumpAnimationCurve);

    // One hop from slot to slot when the bar sorts itself.
    FIELD(float, SlotJumpPower, 0.2f);
    FIELD(float, SlotMoveTime, 0.05f);
    FIELD(Curve, SlotMoveAnimationCurve);

    // A triple rises, and then gathers on its middle balloon.
    FIELD(float, DeleteBalloonUpDist, 0.5f);
    FIELD(Curve, DeleteBalloonUpAnimationCurve);
    FIELD(float, DeleteBalloonUpMoveTime, 0.1f);
    FIELD(float, DeleteBalloonMoveMidTime, 0.1f);
    FIELD(Curve, DeleteBalloonMoveMidAnimationCurve);

    // A slot dips under a landing balloon and comes back.
    FIELD(float, SlotBackGroundYDist, -0.2f);
    FIELD(float, SlotBackGroundYDownTime, 0.02f);
    FIELD(Curve, SlotBackGrondYDownAnimationCurve);
    FIELD(float, SlotBackGroundYUpTime, 0.02f);
    FIELD(Curve, SlotBackGrondYUpAnimationCurve);

    // A slot flashes when a balloon jumps into it, and when one is sorted into it.
    FIELD(float, BalloonJumpToSlotBgShowAlpha, 100);
    FIELD(float, BalloonJumpToSlotBgShowTime, 0.2f);
    FIELD(float, BalloonJumpToSlotBgHideTime, 0.3f);
    FIELD(float, SortSlotBalloonBgShowAlpha, 50);
    FIELD(float, SortSlotBalloonBgShowTime, 0.1f);
    FIELD(float, SortSlotBalloonBgHideTime, 0.2f);

    /// The latest one created; the defaults while there is none.
    static Ref<BalloonMoveParam> Instance();

private:
    void Awake() override;
};

}  // namespace Shell
