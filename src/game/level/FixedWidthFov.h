/// Sits on a perspective camera and fixes its horizontal field of view, so that the board fills the same width on
/// narrow and wide screens. It acts once, when it starts.
#pragma once

#include "engine/scene/Component.h"

namespace HotFix {

class FixedWidthFov : public Engine::Component {
public:
    RECORD(FixedWidthFov);
    FIELD(float, widthFov, 17.1f);  // degrees

private:
    void Start() override;
};

}  // namespace HotFix
