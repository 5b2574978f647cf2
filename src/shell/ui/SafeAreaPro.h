/// Anchors its panel to the screen's safe area when it is created.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class SafeAreaPro : public Component {
public:
    RECORD_EXTENDS(SafeAreaPro, Component);
    /// The panel keeps the screen's bottom-left corner.
    FIELD(bool, IgnoreBottom, true);

private:
    void Awake() override;
};

}  // namespace Shell
