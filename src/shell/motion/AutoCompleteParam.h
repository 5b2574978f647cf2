/// The tuning of the level's auto-complete and booster flights, of the revive offer and of the lucky wheel's reward.
/// The launch scene carries it. Times are in seconds and distances in world units.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class AutoCompleteParam : public Component {
public:
    RECORD_EXTENDS(AutoCompleteParam, Component);
    FIELD(bool, UseHeartMode, true);

    // The slide of the revive offer's heart and winning streak.
    FIELD(float, ReviveRetentionAnimationTime, 0.2f);
    FIELD(Curve, ReviveRetentionAnimation);

    // The bounds of the scale that fits the board into its area.
    FIELD(float, BalloonScaleMin, 1);
    FIELD(float, BalloonScaleMax, 2);

    // Auto-complete: the balloons gather in a row, each one step later, lower and further left, shrink, and fly to the
    // bar.
    FIELD(float, CollectTime, 0.35f);
    FIELD(float, CollectInterval, 0.02f);
    FIELD(float, CollectYInterval, 0.15f);
    FIELD(float, CollectXInterval, 0.05f);
    FIELD(float, CollectScale, 0.8f);
    FIELD(float, CollectDecScaleTime, 0.5f);
    FIELD(float, CollectBezierTime, 1.2f);
    FIELD(float, CollectBezierIntervalTime, 0.02f);

    FIELD(int, Level);

    /// The inner control points of the rocket's flight, as fractions of the way in x and in y.
    FIELD(std::vector<Vec2>, RocketBezierCtrlParam);
    // How long before its flight ends each effect is hidden.
    FIELD(float, RocketPreHideTime, 0.14f);
    FIELD(float, MagnetPreHideTime, 0.08f);
    FIELD(float, LightningPreHideTime, 0.08f);

    FIELD(float, LuckyWheelRewardFlyTime, 1);
    FIELD(Curve, LuckyWheelRewardFlyAnimationCurve);
    FIELD(float, LuckyWheelRewardAlphaChangeTime, 1);

    /// The latest one created; the defaults while there is none.
    static Ref<AutoCompleteParam> Instance();

private:
    void Awake() override;
};

}  // namespace Shell
