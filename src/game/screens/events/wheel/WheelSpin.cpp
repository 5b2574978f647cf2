/*
 * Computes the board's angle through one spin and reports when another slot comes under the
 * pointer. WheelSpin picks its target and braking angle at construction; Advance then adds each
 * frame's time and returns the angle for the phase it is in. ArrowCollider watches only the
 * board's angle and knows nothing of the spin.
 */
#include "game/screens/events/wheel/WheelSpin.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "framework/events/UIEvent.h"

namespace HotFix {

REGISTER_COMPONENT(LuckyWheelConfig);
REGISTER_COMPONENT(ArrowCollider);

WheelSpin::WheelSpin(Ref<LuckyWheelConfig> config, float startAngle, int slot)
    : _config(std::move(config)), _angle(startAngle), _upSpeedStartAngle(startAngle) {
    const float offset = std::trunc(Random::Value() * _config->TargetAngleRange);
    const float targetAngle = (Random::Value() > 0.5f ? offset : -offset) - static_cast<float>(slot) * kSlotAngle;
    // Braking turns the board by half of speed times time, so it starts that far ahead. With the
    // defaults and a target of -116 (slot 2, offset 4): -116 + 900 = 784, wrapped to 64; later 64
    // - 900 = -836, the same direction as -116.
    _endStartAngle = Repeat(targetAngle - 0.5f * _config->LinearSpeed * _config->SlowdownTime, 360);
}

float WheelSpin::Advance(float seconds) {
    const float speed = _config->LinearSpeed;
    _runtime += seconds;
    switch (_speedPhase) {
        case SpeedPhase::Up:
            _angle = _upSpeedStartAngle + 0.5f * speed / _config->SpeepUpTime * _runtime * _runtime;
            if (_runtime >= _config->SpeepUpTime) _speedPhase = SpeedPhase::Linear;
            break;
        case SpeedPhase::Linear: TurnEvenly(seconds); break;
        case SpeedPhase::Down:
            // The cap makes the last frame end at SlowdownTime exactly, hence on the target,
            // however long that frame was.
            _endRuntime = std::min(_endRuntime + seconds, _config->SlowdownTime);
            _angle =
                _endStartAngle + speed * _endRuntime - 0.5f * speed / _config->SlowdownTime * _endRuntime * _endRuntime;
            break;
    }
    return _angle;
}

void WheelSpin::TurnEvenly(float seconds) {
    constexpr float kCloseEnough = 3;
    const float unwrapped = Repeat(_angle, 360) + _config->LinearSpeed * seconds;
    _angle = Repeat(unwrapped, 360);
    if (_runtime < _config->SpeepUpTime + _config->LinearSpeedTime) return;
    // One frame's turn can step right over a braking point just above 0, so passing 0 counts as reaching it.
    if (_angle - _endStartAngle < kCloseEnough || unwrapped < 0) _speedPhase = SpeedPhase::Down;
}

void ArrowCollider::Awake() {
    _board = GetNode()->Require(Board);
}

// Rounding switches slots halfway between two centres: 29 degrees gives 0, 31 gives 1, and 350
// gives 6 % 6 = 0 again.
void ArrowCollider::LateUpdate() {
    // A peg stands on each border between two slots.
    const int slot = RoundToInt(_board->LocalEulerAngles().z / WheelSpin::kSlotAngle) % WheelSpin::kSlots;
    if (slot != std::exchange(_slotUnderPointer, slot)) UIEvent::DispatchEvent<ArrowCollider>(OnColliderArrow);
}

}  // namespace HotFix
