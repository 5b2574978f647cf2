/// The pictures that a frame is drawn into: a pool of plain targets, and the multisampled one with depth that meshes
/// need. It also serves the post effects.
#pragma once

#include "engine/render/PostEffect.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Resources.h"

namespace Engine::Gl {

class Targets : public PostProcess {
public:
    Targets(Programs& programs, Resources& resources) : _programs(programs), _resources(resources) {}

    /// Frees every target; those handed out are void.
    void Reset();
    const RenderTarget& Multisampled(int width, int height);
    void Resolve(const RenderTarget& destination);
    static void Bind(const RenderTarget& target);

    RenderTarget GetTemporary(int width, int height) override;
    void ReleaseTemporary(const RenderTarget& target) override;
    void Blit(const RenderTarget& source, const RenderTarget& destination, const Material* material = nullptr,
              int pass = 0) override;

private:
    struct Pooled {
        TextureHandle texture;
        Framebuffer framebuffer;
        RenderTarget target;
        bool taken = true;
    };
    struct Samples {
        Renderbuffer color, depth;
        Framebuffer framebuffer;
        RenderTarget target;
    };

    Programs& _programs;
    Resources& _resources;
    std::vector<Pooled> _pool;
    std::optional<Samples> _samples;
    VertexArray _noAttributes;
};

}  // namespace Engine::Gl
