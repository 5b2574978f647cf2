/*
 * Adds two motions: constant speed along the straight line to the target, and a vertical speed
 * that gravity wears down. StartMove works out a flight's numbers once, and Update applies them
 * frame by frame. A new StartMove replaces the flight under way.
 */
#include "shell/motion/Parabola.h"

#include "core/util/Vector3MathUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(Parabola);

void Parabola::StartMove(Vec3 targetPos, Action<> endAction) {
    const Ref<Node> node = GetNode();
    const Vec3 way = targetPos - node->Position();
    const float distance = glm::length(way);
    // Half of the flight: 20 units at speed 10 take 2 seconds, so the climb ends after 1.
    const float riseTime = distance / speed / 2;
    node->SetRotation(Euler(Vector3MathUtils::GetEulerAngles(node->Position(), targetPos)));
    _flight = Flight{.Target = targetPos,
                     .Direction = distance > 0 ? way / distance : way,
                     .VerticalSpeed = g * riseTime,
                     .Pitch = glm::degrees(std::atan(g * riseTime / speed)),
                     .RiseTime = riseTime,
                     .EndAction = std::move(endAction)};
}

void Parabola::Update() {
    constexpr float ArrivalDistance = 0.5f;
    if (!_flight) return;
    Flight& flight = *_flight;
    const Ref<Node> node = GetNode();

    flight.Elapsed += Time::Delta();
    const Vec3 velocity = flight.Direction * speed + Vec3(0, flight.VerticalSpeed - g * flight.Elapsed, 0);
    node->SetPosition(node->Position() + velocity * Time::Delta());
    // Zero for a throw that starts on its target, where the division below would give NaN.
    if (flight.RiseTime > 0) {
        const Vec3 angles = node->EulerAngles();
        // With a Pitch of 44 and a RiseTime of 1, the angle is -44 at the start, 0 at the top and
        // 44 after 2 seconds.
        node->SetRotation(Euler(angles.x, angles.y, flight.Pitch / flight.RiseTime * flight.Elapsed - flight.Pitch));
    }
    if (glm::distance(node->Position(), flight.Target) < ArrivalDistance) flight.EndAction();
}

}  // namespace Shell
