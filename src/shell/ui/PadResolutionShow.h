/// Keeps its node only on screens that are wider for their height than `Width` by `Height`: tablets.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class PadResolutionShow : public Component {
public:
    RECORD_EXTENDS(PadResolutionShow, Component);
    FIELD(float, Height, 1919);
    FIELD(float, Width, 1080);

private:
    void Start() override;
};

}  // namespace Shell
