/*
 * Lends out render targets and copies between them. Meshes are drawn into the multisampled target,
 * which has no texture to sample, so Resolve has to bring its color into a plain one before Blit
 * can read it. Temporaries go back to the pool on release and are matched by exact size.
 */
#include "engine/render/gl/Targets.h"

namespace Engine::Gl {

void Targets::Reset() {
    _pool.clear();
    _samples.reset();
}

const RenderTarget& Targets::Multisampled(int width, int height) {
    constexpr int kSamples = 4;  // every OpenGL ES 3 device has them
    // The size counts only for the first call after a Reset; later calls get the same target
    // whatever they ask for.
    if (_samples) return _samples->target;

    _samples = Samples();
    _samples->target = {width, height, 0, _samples->framebuffer};
    Bind(_samples->target);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_samples->color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_samples->depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    return _samples->target;
}

void Targets::Resolve(const RenderTarget& destination) {
    glDisable(GL_SCISSOR_TEST);
    Bind(destination);
    // Bind sets both the drawing and the reading framebuffer, so the source has to be put in after
    // it. Multisampled must have been called before. The scissor test is off because it would clip
    // the copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples->framebuffer);
    glBlitFramebuffer(0, 0, destination.width, destination.height, 0, 0, destination.width, destination.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Targets::Bind(const RenderTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
}

RenderTarget Targets::GetTemporary(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (Pooled& pooled : _pool) {
        // The size is compared first, so only a match is marked as taken. A reused target still
        // holds its old pixels and is not bound, unlike a new one.
        if (pooled.target.width == width && pooled.target.height == height && !std::exchange(pooled.taken, true))
            return pooled.target;
    }
    Pooled& made = _pool.emplace_back();
    made.target = {width, height, made.texture, made.framebuffer};
    glBindTexture(GL_TEXTURE_2D, made.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_TEXTURE_2D, 1);
    Bind(made.target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture, 0);
    return made.target;
}

void Targets::ReleaseTemporary(const RenderTarget& target) {
    for (Pooled& pooled : _pool) {
        if (pooled.target.texture == target.texture) pooled.taken = false;
    }
}

void Targets::Blit(const RenderTarget& source, const RenderTarget& destination, const Material* material, int pass) {
    if (!_programs.ForBlit(material, pass).Use(material, {destination.width, destination.height})) return;
    if (material) {
        // Units 1 and 2 are those that Program gave to uBlurred and uMask. A missing mask becomes
        // white, which blurs everywhere. Unit 0 must be active again before the source is bound.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, material->GetTarget("_BlurTex").texture);
        glActiveTexture(GL_TEXTURE2);
        _resources.BindTexture(material->GetTexture("_MaskTex").Get());
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, source.texture);
    // These stay off afterwards, so a later draw has to enable what it needs.
    for (GLenum test : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(test);
    Bind(destination);
    glBindVertexArray(_noAttributes);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine::Gl
