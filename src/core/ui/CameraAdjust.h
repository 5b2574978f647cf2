#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VFramework::Core {

/// Widens the view of the orthographic camera on its node, once, so that a screen taller than 16:9 still shows nearly
/// the whole design width.
class CameraAdjust : public Component {
public:
    RECORD_EXTENDS(CameraAdjust, Component);

    CameraAdjust() = default;

protected:
    /// `share` is how much of the height that the safe area asks for the camera is given.
    explicit CameraAdjust(float share) : _share(share) {}

private:
    void Awake() override;

    float _share = 0.95f;
};

}  // namespace VFramework::Core
