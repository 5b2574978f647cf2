/// A soft ribbon along the way its node has just come, which narrows and fades towards its tail. It starts afresh
/// whenever it is enabled.
#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Trail : public Graphic {
public:
    RECORD_EXTENDS(Trail, Graphic);
    FIELD(float, life, 0.3f);  ///< seconds from head to tail
    FIELD(float, width, 40.f);
    FIELD(std::optional<Color>, endColor);

    /// Forgets the way so far; for a node that jumps.
    void Clear() { _points.clear(); }

    void Populate(Geometry& geometry) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnEnable() override;
    void LateUpdate() override;

    std::vector<Point> _points;  ///< the tail first
};

}  // namespace Engine
