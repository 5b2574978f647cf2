/// Draws the frame rate over everything else. The boot adds it when the debug switch is on.
#pragma once

#include "engine/ui/Text.h"
#include "shell/Prelude.h"

namespace Shell {

class ShowFPS : public Component {
public:
    RECORD_EXTENDS(ShowFPS, Component);
    /// Seconds over which the rate is averaged.
    FIELD(float, updateInterval, 0.5f);

    /// Empty when there is no overlay.
    static Ref<ShowFPS> Instance();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    float _accum = 0;
    int _frames = 0;
    float _timeleft = 0;
    Ref<Text> _label;
};

}  // namespace Shell
