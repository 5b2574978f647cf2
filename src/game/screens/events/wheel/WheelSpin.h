/// The motion of one spin of the lucky wheel: it speeds up, turns evenly, and slows down so that it stops on its
/// target.
#pragma once

#include "engine/scene/Component.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

/// The wheel's tuning, set on the dialog's template.
struct LuckyWheelConfig : Component {
    RECORD(LuckyWheelConfig);
    FIELD(float, SpeepUpTime, 3);
    FIELD(float, LinearSpeedTime, 2);
    FIELD(float, SlowdownTime, 3);
    FIELD(float, LinearSpeed, -600);     // degrees a second
    FIELD(float, TargetAngleRange, 10);  // how far from a slot's centre the wheel may stop
    FIELD(float, ArrowRotateTime, 0.18f);
};

class WheelSpin {
public:
    static constexpr int kSlots = 6;
    static constexpr float kSlotAngle = 360.f / kSlots;

    /// Heads for a random whole angle near the centre of `slot`.
    WheelSpin(Ref<LuckyWheelConfig> config, float startAngle, int slot);

    /// Moves on by one frame and returns the board's angle.
    float Advance(float seconds);
    bool IsOver() const { return _speedPhase == SpeedPhase::Down && _endRuntime >= _config->SlowdownTime; }

private:
    enum class SpeedPhase { Up, Linear, Down };

    void TurnEvenly(float seconds);

    Ref<LuckyWheelConfig> _config;
    SpeedPhase _speedPhase = SpeedPhase::Up;
    float _angle, _upSpeedStartAngle, _endStartAngle = 0;
    float _runtime = 0, _endRuntime = 0;
};

/// Sits on the pointer and announces each peg of the turning board that strikes it.
class ArrowCollider : public Component {
public:
    static constexpr auto OnColliderArrow = "OnColliderArrow";

    RECORD(ArrowCollider);
    FIELD(std::string, Board, "../uiWheel/uiWheelBoard");

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Node> _board;
    int _slotUnderPointer = 0;
};

}  // namespace HotFix
