#include "engine/render/MeshRenderer.h"

#include "engine/base/Time.h"
#include "engine/scene/Registry.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(DepthShade);

void DepthShade::Follow(float nearest, float farthest) {
    constexpr float kSpeed = 8;
    const float step = _range > 0 ? kSpeed * Time::Delta() : 1;
    _nearest = Lerp(_nearest, nearest, step);
    _range = Lerp(_range, std::max({farthest - nearest, minRange, 0.01f}), step);
}

float DepthShade::LightAt(float depth) const {
    constexpr float kFullyLit = 0.2f;  // of the range, so that a front layer seen at a slant stays bright
    return 1 - strength * Clamp01(((depth - _nearest) / _range - kFullyLit) / (1 - kFullyLit));
}

}  // namespace Engine
