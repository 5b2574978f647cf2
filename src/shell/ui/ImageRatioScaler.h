/// Sizes the image on its node to its sprite's shape, as large as fits the size it was laid out with.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class ImageRatioScaler : public Component {
public:
    RECORD_EXTENDS(ImageRatioScaler, Component);

    /// Call it after changing the sprite.
    void Refresh();

private:
    void Awake() override;
    void Start() override { Refresh(); }

    std::optional<Vec2> _originalSize;
};

}  // namespace Shell
