/// Throws its node at a target on a ballistic arc. It does not stop by itself: the end action, which runs on every
/// frame spent near the target, has to do that.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class Parabola : public Component {
public:
    RECORD_EXTENDS(Parabola, Component);
    FIELD(float, speed, 10);
    FIELD(float, g, 9.8f);

    void StartMove(Vec3 targetPos, Action<> endAction);

private:
    struct Flight {
        Vec3 Target;
        Vec3 Direction;
        float VerticalSpeed;
        float Pitch;
        float RiseTime;
        Action<> EndAction;
        float Elapsed = 0;
    };

    void Update() override;
    void OnDestroy() override { _flight.reset(); }

    std::optional<Flight> _flight;
};

}  // namespace Shell
