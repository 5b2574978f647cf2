/*
 * Uploads textures, glyphs and meshes and remembers what the card holds. Textures and meshes are
 * looked up by the address of the original, with a weak reference beside it to tell when that is
 * gone. DropOrphans opens a frame by advancing the count that BindTexture stamps on pictures and
 * FitPictures compares later. BindTexture gives a picture a texture of its own, while LayerOf puts
 * it into an array whose layers are reused. A mesh is uploaded again when its revision changes.
 */
#include "engine/render/gl/Resources.h"

#include <malloc.h>
#include <stb_image_resize.h>

#include "engine/base/Single.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine::Gl {
namespace {

// The pictures of meshes share one array of 192-pixel layers, which halve exactly down to their last level. A balloon
// is drawn at most about 150 pixels across in a phone-sized window, so larger layers would mostly add memory: at a hard
// level's fifty kinds the array takes 64 layers, 12.5 MB at this size and 22 MB at 256.
constexpr int kLayerSide = 192;
// The sides are 192, 96, 48, 24 and 12.
constexpr int kLayerMipLevels = 5;
constexpr size_t kFirstLayerCount = 32;
// Pictures pass through buffers of many megabytes on their way to the card, in the driver too. By default glibc raises
// its threshold for mapping a block of its own to the largest block freed so far, so that later ones come from the heap
// and stay resident after they are freed: tens of megabytes on the software renderer.
constexpr int kLargestHeapBlock = 1 << 20;

struct MeshVertex {
    Vec3 position, normal;
    Vec2 uv;
    Vec4 color;
    Vec3 outlineNormal;
};

Bitmap Resized(Bitmap from, int side) {
    if (from.width == side && from.height == side) return from;
    Bitmap to{side, side, std::vector<uint8_t>(size_t(side) * side * 4)};
    stbir_resize_uint8(from.pixels.data(), from.width, from.height, 0, to.pixels.data(), side, side, 0, 4);
    return to;
}

/// The next mip level of a picture with even sides.
Bitmap Halved(const Bitmap& from) {
    Bitmap to{from.width / 2, from.height / 2, std::vector<uint8_t>(from.pixels.size() / 4)};
    uint8_t* out = to.pixels.data();
    for (int y = 0; y < to.height; ++y) {
        const uint8_t* upper = from.pixels.data() + size_t(y) * 2 * from.width * 4;
        const uint8_t* lower = upper + from.width * 4;
        for (int x = 0; x < to.width; ++x, upper += 8, lower += 8) {
            // Adding 2 rounds to the nearest value: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives
            // 11 where 43 / 4 would give 10.
            for (int c = 0; c < 4; ++c) *out++ = uint8_t((upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4);
        }
    }
    return to;
}

/// What a picture takes on the card, mip levels included.
size_t BytesOnCard(int width, int height) {
    size_t bytes = 0;
    for (int level = 0; level < MipLevels(width, height); ++level)
        bytes += size_t(std::max(width >> level, 1)) * std::max(height >> level, 1) * 4;
    return bytes;
}

// Normals and outline normals must be as many as the positions. Texture coordinates and colors may
// be missing altogether, but if there are any, each vertex needs its own.
std::vector<MeshVertex> Interleave(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    std::vector<MeshVertex> vertices;
    for (size_t i = 0; i < data.positions.size(); ++i) {
        vertices.push_back({data.positions[i], data.normals[i], data.uvs.empty() ? Vec2() : data.uvs[i],
                            data.colors.empty() ? kWhite : data.colors[i], mesh.OutlineNormals()[i]});
    }
    return vertices;
}

template <class T>
Weak<T> Watch(const T& object) {
    return const_cast<T*>(&object);
}

}  // namespace

Resources::Resources(Decoding& decoding)
    : _decoding(decoding), _white(Make<Texture>(Bitmap{1, 1, {255, 255, 255, 255}})) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
    // Glyph fields have one byte a pixel and boxes of any width. At GL's default alignment of 4,
    // the rows of a box 13 pixels wide would be read 16 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
    SetSampling(GL_TEXTURE_2D, 1);
    // The texture is new and empty, so glyphs that the atlas already placed have to be rendered
    // into it by the next BindGlyphs.
    Single<GlyphAtlas>().RenderAllAgain();
}

void Resources::DropOrphans() {
    ++_frame;
    std::erase_if(_pictures, [&](const auto& entry) {
        if (entry.second.source) return false;
        _pictureBytes -= entry.second.bytes;
        return true;
    });
    std::erase_if(_shapes, [](const auto& entry) { return !entry.second.source; });
    // Only the lookup entry goes here. The layer needs no freeing, because its empty weak
    // reference is what LayerOf looks for.
    std::erase_if(_layerOf, [&](const auto& entry) { return !_layerSources[entry.second]; });
}

void Resources::Prefetch(const DrawList& list) {
    for (const DrawCommand& command : list.commands) {
        if (command.state.texture && !_pictures.contains(command.state.texture))
            _decoding.Start(*command.state.texture);
    }
}

void Resources::BindTexture(const Texture* texture) {
    if (!texture) texture = _white.Get();
    const auto [entry, isNew] = _pictures.try_emplace(texture);
    Picture& picture = entry->second;
    glBindTexture(GL_TEXTURE_2D, picture.name);
    picture.lastDrawn = _frame;
    if (!isNew) return;

    picture.source = Watch(*texture);
    const Levels levels = _decoding.Take(*texture);
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.Count()), GL_RGBA8, levels.Width(0), levels.Height(0));
    for (size_t level = 0; level < levels.Count(); ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, GLint(level), 0, 0, levels.Width(level), levels.Height(level), GL_RGBA,
                        GL_UNSIGNED_BYTE, levels.Pixels(level));
    }
    SetSampling(GL_TEXTURE_2D, int(levels.Count()));
    // UploadOneOf plans with the same function, so its forecast matches what is added here.
    picture.bytes = BytesOnCard(texture->Width(), texture->Height());
    _pictureBytes += picture.bytes;
}

void Resources::UploadOneOf(std::span<const Texture* const> textures, size_t budget) {
    size_t planned = _pictureBytes;
    const Texture* ready = nullptr;
    for (const Texture* texture : textures) {
        if (_pictures.contains(texture)) continue;
        planned += BytesOnCard(texture->Width(), texture->Height());
        // It stops at the first picture that does not fit instead of looking for a smaller one.
        // With 90 of 100 MB taken and pictures of 6, 8 and 1 MB to come, only the first is
        // started, as the second would make 104.
        if (planned > budget) break;
        _decoding.Start(*texture);
        if (!ready && _decoding.IsDone(*texture)) ready = texture;
    }
    // This also stamps the picture with the current frame, so FitPictures does not drop it in the
    // same frame.
    if (ready) BindTexture(ready);
    _decoding.EndFrame();
}

void Resources::FitPictures(size_t budget) {
    if (_pictureBytes <= budget) return;
    std::vector<decltype(_pictures)::iterator> idle;
    for (auto entry = _pictures.begin(); entry != _pictures.end(); ++entry) {
        // What the current frame drew stays, even if the total then remains over the budget.
        if (entry->second.lastDrawn < _frame) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    for (const auto& entry : idle) {
        if (_pictureBytes <= budget) break;
        _pictureBytes -= entry->second.bytes;
        // Erasing from an unordered_map leaves its other iterators valid, so the rest of the idle
        // list can still be used.
        _pictures.erase(entry);
    }
}

void Resources::BindGlyphs() {
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    for (const GlyphAtlas::Entry& entry : Single<GlyphAtlas>().TakeUnrendered()) {
        entry.font->RenderField(entry.glyph, entry.box, _field);
        glTexSubImage2D(GL_TEXTURE_2D, 0, entry.x, entry.y, entry.box.width, entry.box.height, GL_RED, GL_UNSIGNED_BYTE,
                        _field.data());
    }
}

int Resources::LayerOf(const Texture* texture) {
    if (!texture) texture = _white.Get();
    if (const auto known = _layerOf.find(texture); known != _layerOf.end()) return known->second;

    const auto isFree = [](const Weak<Texture>& source) { return !source; };
    // With no free layer the search ends one past the last. If all 32 are taken, the result is 32,
    // which becomes a valid and free index once GrowLayers has made 64.
    const auto layer = int(std::ranges::find_if(_layerSources, isFree) - _layerSources.begin());
    if (layer == int(_layerSources.size())) GrowLayers();
    _layerSources[layer] = Watch(*texture);
    UploadLayer(*texture, layer);
    return _layerOf[texture] = layer;
}

void Resources::BindLayers() {
    glBindTexture(GL_TEXTURE_2D_ARRAY, _layers);
}

void Resources::GrowLayers() {
    _layerSources.resize(std::max(kFirstLayerCount, _layerSources.size() * 2));
    // Storage made by glTexStorage3D cannot change its size, so a larger array is a new texture
    // and starts out empty.
    _layers = TextureHandle();
    BindLayers();
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLayerMipLevels, GL_RGBA8, kLayerSide, kLayerSide,
                   GLsizei(_layerSources.size()));
    SetSampling(GL_TEXTURE_2D_ARRAY, kLayerMipLevels);
    // Layers keep their numbers, so those already handed out still hold. Each key must be a living
    // texture, because it is decoded again here. The texture that caused the growth is not in the
    // map yet, and LayerOf uploads it afterwards.
    for (const auto& [texture, layer] : _layerOf) UploadLayer(*texture, layer);
}

void Resources::UploadLayer(const Texture& texture, int layer) {
    BindLayers();
    // This decodes on the calling thread and not through the workers.
    Bitmap bitmap = Resized(texture.Decode(), kLayerSide);
    for (int level = 0; level < kLayerMipLevels; ++level, bitmap = Halved(bitmap)) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, bitmap.width, bitmap.height, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

void Resources::BindMesh(const Mesh& mesh) {
    Shape& shape = _shapes[&mesh];
    glBindVertexArray(shape.array);
    // The vertex array remembers its index buffer and attributes, so binding it is enough for an
    // unchanged mesh. A new shape has revision -1, which sends it on to the upload.
    if (shape.revision == mesh.Revision()) return;

    shape.source = Watch(mesh);
    shape.revision = mesh.Revision();
    // The index buffer's binding is part of the vertex array, so the array has to be bound by now.
    // Attributes take whatever buffer is bound to GL_ARRAY_BUFFER when they are set, so the
    // vertices go up before them.
    Upload(GL_ELEMENT_ARRAY_BUFFER, shape.indices, mesh.Data().indices, GL_STATIC_DRAW);
    Upload(GL_ARRAY_BUFFER, shape.vertices, Interleave(mesh), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetAttribute(3, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetAttribute(4, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, outlineNormal));
}

}  // namespace Engine::Gl
