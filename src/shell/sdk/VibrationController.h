/// A switch over the phone's light haptic tap. This platform's haptics need no preparing or releasing.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class VibrationController : public Component {
public:
    RECORD_EXTENDS(VibrationController, Component);
    FIELD(bool, vibrate);

    /// The latest one created, if it still exists.
    static Ref<VibrationController> Instance();

    void Impact() const;

private:
    void Awake() override;
};

}  // namespace Shell
