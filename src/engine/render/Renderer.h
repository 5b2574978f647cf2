/// Turns the scene into pictures, in two steps. `BuildFrame` makes the draw list and needs no graphics card. `Draw`
/// carries it out in the current OpenGL ES 3 context, or in a hidden one of its own when there is none.
#pragma once

#include "engine/render/Texture.h"

namespace Engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Renderer {
public:
    static Renderer& Instance();
    Renderer();
    ~Renderer();

    /// Call it after the frame's layouts. It allocates nothing once its buffers have grown.
    FrameStats BuildFrame();
    /// Draws the list just built, at the screen's size. The scene must not have changed in between.
    void Draw();
    /// Shows what was drawn in the window, `x` and `y` pixels from its bottom left; the caller swaps.
    void Present(int x = 0, int y = 0);
    /// What was drawn.
    Bitmap ReadPixels();

    /// Builds, draws and reads one frame.
    Bitmap Capture();
    void SavePng(const std::filesystem::path& path) { Capture().SavePng(path); }

    /// Frees everything on the graphics card. A window calls it before it gives up its context.
    void ReleaseDevice();

    /// What the pictures on the graphics card take, mip levels included.
    size_t PictureBytes() const;
    /// While the pictures take more than this, each frame lets go of those that it did not draw, least recently drawn
    /// first; they are decoded again when they are next drawn. 96 MB unless set.
    void SetPictureBudget(size_t bytes);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace Engine
