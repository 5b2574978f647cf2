#include "engine/render/Renderer.h"

#include "engine/base/Single.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// The home screen with a dialog over it needs about 90 MB.
constexpr size_t kPictureBudget = size_t(96) << 20;

FrameStats Count(const DrawList& list) {
    FrameStats stats;
    for (const DrawCommand& command : list.commands) {
        if (command.count == 0) continue;
        ++stats.drawCalls;
        stats.triangles +=
            int(command.state.mesh ? command.state.mesh->TriangleCount() * command.count : command.count / 3);
    }
    return stats;
}

}  // namespace

struct Renderer::Parts {
    FrameBuilder builder;
    Gl::Decoding decoding;
    std::optional<OffscreenContext> ownContext;
    std::optional<Gl::Device> device;
    size_t pictureBudget = kPictureBudget;
};

Renderer& Renderer::Instance() {
    return Single<Renderer>();
}
Renderer::Renderer() : _parts(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

FrameStats Renderer::BuildFrame() {
    const int generation = Single<GlyphAtlas>().Generation();
    _parts->builder.Build();
    // When the glyph atlas filled up on the way, the texts before that point refer to places that are gone.
    if (Single<GlyphAtlas>().Generation() != generation) _parts->builder.Build();
    return Count(_parts->builder.List());
}

void Renderer::Draw() {
    if (!_parts->device) {
        // The card holds nothing yet, so every picture of the frame decodes while the context comes up.
        for (const DrawCommand& command : _parts->builder.List().commands) {
            if (command.state.texture) _parts->decoding.Start(*command.state.texture);
        }
        if (!OffscreenContext::AnyIsCurrent()) _parts->ownContext.emplace();
        _parts->device.emplace(_parts->decoding);
    }
    _parts->device->Draw(_parts->builder.List(), _parts->pictureBudget);
}

void Renderer::Present(int x, int y) {
    _parts->device.value().Present(x, y);
}

Bitmap Renderer::ReadPixels() {
    return _parts->device.value().ReadPixels();
}

Bitmap Renderer::Capture() {
    BuildFrame();
    Draw();
    return ReadPixels();
}

void Renderer::ReleaseDevice() {
    _parts->device.reset();
    _parts->ownContext.reset();
}

size_t Renderer::PictureBytes() const {
    return _parts->device ? _parts->device->PictureBytes() : 0;
}

void Renderer::SetPictureBudget(size_t bytes) {
    _parts->pictureBudget = bytes;
}

}  // namespace Engine
