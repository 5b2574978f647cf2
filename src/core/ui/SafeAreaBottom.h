#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VFramework::Core {

/// Fits its rectangle to the safe area, once: the bottom edge rises by half the top inset, and the top edge comes down
/// by the bottom inset.
class SafeAreaBottom : public Component {
public:
    RECORD_EXTENDS(SafeAreaBottom, Component);

private:
    void Awake() override;
};

}  // namespace VFramework::Core
