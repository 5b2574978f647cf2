/// The graphics card's copies of textures, glyphs and meshes. Each is uploaded when it is first drawn, or before that
/// while a backdrop hides it, and dropped once its original is gone. Pictures are decoded on worker threads. They are
/// also let go while they take more than their budget, and uploaded again when they are next drawn, because the asset
/// cache keeps every picture that was ever loaded.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Decoding.h"
#include "engine/render/gl/Handle.h"

namespace Engine {
struct DrawList;
}

namespace Engine::Gl {

class Resources {
public:
    explicit Resources(Decoding& decoding);

    /// Call it before a frame, so that a new object at an old address is not taken for the old one.
    void DropOrphans();
    /// Call it after a frame. While the pictures take more than `budget` bytes, lets go of those that the frame did
    /// not draw, least recently drawn first.
    void FitPictures(size_t budget);
    /// What the pictures take, mip levels included.
    size_t PictureBytes() const { return _pictureBytes; }

    /// Sets the workers on the pictures that the list draws and the card does not hold, so that they decode side by
    /// side.
    void Prefetch(const DrawList& list);
    /// Binds to the active unit; white for none. A picture new to the card waits for its decoding.
    void BindTexture(const Texture* texture);
    /// Call it after a frame. The workers decode those of `textures` that the card does not hold yet, in order as far
    /// as they fit in `budget` bytes with the pictures already there, and the first one decoded is uploaded: one a
    /// frame keeps each frame short.
    void UploadOneOf(std::span<const Texture* const> textures, size_t budget);
    /// Binds the glyph atlas, after rendering the glyphs new to it.
    void BindGlyphs();
    /// The texture's layer in the array that all meshes sample; white for none.
    int LayerOf(const Texture* texture);
    void BindLayers();
    /// Binds the mesh's vertex array, with attributes 0 to 4.
    void BindMesh(const Mesh& mesh);

private:
    struct Picture {
        Weak<Texture> source;
        TextureHandle name;
        size_t bytes = 0;
        int64_t lastDrawn = 0;  ///< the frame
    };
    struct Shape {
        Weak<Mesh> source;
        int revision = -1;
        VertexArray array;
        Buffer vertices, indices;
    };

    void GrowLayers();
    void UploadLayer(const Texture& texture, int layer);

    Decoding& _decoding;
    Ref<Texture> _white;
    std::unordered_map<const Texture*, Picture> _pictures;
    size_t _pictureBytes = 0;
    int64_t _frame = 0;
    std::unordered_map<const Mesh*, Shape> _shapes;

    TextureHandle _glyphs;
    std::vector<uint8_t> _field;

    TextureHandle _layers;
    std::vector<Weak<Texture>> _layerSources;
    std::unordered_map<const Texture*, int> _layerOf;
};

}  // namespace Engine::Gl
