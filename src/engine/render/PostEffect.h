/// A component beside a camera that reworks the picture once that camera has drawn: the backgrounds and the scene for a
/// scene camera, everything up to its canvas for a camera that a canvas follows.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What an effect can do with pictures.
class PostProcess {
public:
    virtual ~PostProcess() = default;

    /// From a pool, to which `ReleaseTemporary` returns it.
    virtual RenderTarget GetTemporary(int width, int height) = 0;
    virtual void ReleaseTemporary(const RenderTarget& target) = 0;
    /// Stretches `source` over `destination`, as it is or through one pass of a material.
    virtual void Blit(const RenderTarget& source, const RenderTarget& destination, const Material* material = nullptr,
                      int pass = 0) = 0;
};

class PostEffect : public Component {
public:
    /// Has to fill `destination`.
    virtual void OnRenderImage(PostProcess& post, const RenderTarget& source, const RenderTarget& destination) = 0;
};

}  // namespace Engine
