#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VFramework::Core {

/// Starts the core in a scene that has no boot object: it applies the settings and ticks the timers. Never put it
/// beside the boot object, or game-time timers run twice as fast.
class SetUpConfig : public Component {
public:
    RECORD_EXTENDS(SetUpConfig, Component);

    static Ref<SetUpConfig> Instance();

    /// Numbers and dates in one form whatever the device's language, 60 frames a second, and a screen that stays on.
    static void ApplyEnvironment();
    static void TickTimers();

private:
    void Awake() override;
    void Update() override { TickTimers(); }
};

}  // namespace VFramework::Core
