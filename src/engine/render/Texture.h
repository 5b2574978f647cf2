/// A picture (.png or .jpg). It stays compressed in memory and is decoded only when it is first drawn, so a game that
/// runs without drawing never pays for its pictures. The renderer decodes on worker threads, through `Decoder`.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"

namespace Engine {

/// Red, green, blue and alpha bytes, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    /// The pixel `x` from the left and `y` from the top.
    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

class Texture : public Asset {
public:
    /// Throws when `file` is not a picture.
    explicit Texture(std::string file);
    explicit Texture(Bitmap bitmap);

    int Width() const { return _bitmap.width; }
    int Height() const { return _bitmap.height; }
    Vec2 Size() const { return {Width(), Height()}; }
    bool IsOpaque() const { return _opaque; }

    /// The pixels, with straight alpha. A damaged file is logged and gives a blank picture.
    Bitmap Decode() const;

    /// What a decoder gives: the pixels, blank for a damaged file, and what was wrong with it.
    struct Decoded {
        Bitmap bitmap;
        std::string complaint;
    };
    /// Decodes on whatever thread calls it, even after the texture is gone: it holds what it needs.
    std::function<Decoded()> Decoder() const;
    /// What the log says about a damaged file.
    std::string Complaint(const std::string& reason) const;

    Ref<Asset> ConvertTo(const std::type_info& type) override;

private:
    std::shared_ptr<const std::string> _file;
    Bitmap _bitmap;  // has no pixels when there is a file
    bool _opaque = false;
};

}  // namespace Engine
