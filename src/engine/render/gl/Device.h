/// Carries out draw lists with OpenGL ES 3. Multisampling is on only while there are meshes to come, because it is dear
/// on the software renderer and sprites and text have smooth edges of their own.
#pragma once

#include "engine/render/gl/Targets.h"

namespace Engine::Gl {

class Device {
public:
    explicit Device(Decoding& decoding);

    /// Then lets go of the pictures that it did not draw while they take more than `pictureBudget` bytes.
    void Draw(DrawList& list, size_t pictureBudget);
    void Present(int x, int y) const;
    Bitmap ReadPixels() const;
    size_t PictureBytes() const { return _resources.PictureBytes(); }

private:
    void Prepare(DrawList& list);
    void SetMultisampling(bool on);
    void Run(const DrawCommand& command);
    void DrawGraphics(const DrawCommand& command);
    void DrawMeshes(const DrawCommand& command);
    void ApplyEffect(PostEffect& effect);
    Vec2 Size() const { return {_frame.width, _frame.height}; }

    Programs _programs;
    Resources _resources;
    Targets _targets{_programs, _resources};
    RenderTarget _frame;
    bool _multisampling = false;
    VertexArray _graphics;
    Buffer _vertices, _indices, _instances;
};

}  // namespace Engine::Gl
