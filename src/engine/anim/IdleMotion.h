/// A ready-made motion on top of wherever its node stands (docs/animation.md). It starts anew whenever it is enabled
/// and leaves the node as it found it. Code and layouts may still move, turn and scale the node.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

ENUM(MotionKind, Pulse, Squash, PopIn, Sway, Wiggle, Spin, Bob, Hop, Drift, Travel, Twinkle);

class IdleMotion : public Component {
public:
    RECORD_EXTENDS(IdleMotion, Component);
    FIELD(MotionKind, kind, MotionKind::Pulse);
    FIELD(std::optional<float>, amount);
    FIELD(std::optional<float>, period);  ///< in seconds
    FIELD(float, phase, 0.f);             ///< the share of a period that it starts at
    FIELD(float, delay, 0.f);

private:
    /// The one property that the motion changes.
    Vec3 Read() const;
    void Write(Vec3 value) const;
    Vec3 Displaced(Vec3 rest) const;
    void Apply();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    double _seconds = 0;
    Vec3 _rest{0};
    std::optional<Vec3> _written;
};

}  // namespace Engine
