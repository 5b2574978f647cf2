/*
 * Holds a picture as its file's bytes and unpacks it on demand. The constructor reads just the
 * header, so size and opacity are known early, while Decoder hands out a function that does the
 * costly work from its own captures. Decode runs that function at once and logs any complaint. A
 * texture made from a bitmap keeps its pixels and has nothing to unpack.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

const stbi_uc* BytesOf(const std::string& file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

}  // namespace

Color Bitmap::At(int x, int y) const {
    // With a width of 10, the pixel at x 3, y 2 starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t at = (size_t(y) * width + x) * 4;
    return Color(pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3)) / 255.f;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), 0))
        throw std::runtime_error("Cannot write " + path.string());
}

Texture::Texture(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {
    int channels = 0;
    if (!stbi_info_from_memory(BytesOf(*_file), int(_file->size()), &_bitmap.width, &_bitmap.height, &channels))
        throw std::runtime_error("not a picture");
    // Grey (1) and RGB (3) carry no alpha channel; pictures with 2 or 4 channels do.
    _opaque = channels == 1 || channels == 3;
}

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

Bitmap Texture::Decode() const {
    Decoded decoded = Decoder()();
    if (!decoded.complaint.empty()) Log::Error(Complaint(decoded.complaint));
    return std::move(decoded.bitmap);
}

std::function<Texture::Decoded()> Texture::Decoder() const {
    if (!_file) return [bitmap = _bitmap] { return Decoded{bitmap, ""}; };
    return [file = _file, width = Width(), height = Height()] {
        // Zeroed before decoding, so a failure leaves a transparent picture of the expected size.
        Decoded decoded{{width, height, std::vector<uint8_t>(size_t(width) * height * 4)}, ""};
        int readWidth = 0, readHeight = 0;
        if (stbi_uc* pixels =
                stbi_load_from_memory(BytesOf(*file), int(file->size()), &readWidth, &readHeight, nullptr, 4)) {
            std::copy_n(pixels, decoded.bitmap.pixels.size(), decoded.bitmap.pixels.data());
            stbi_image_free(pixels);
        } else {
            decoded.complaint = stbi_failure_reason();
        }
        return decoded;
    };
}

std::string Texture::Complaint(const std::string& reason) const {
    return fmt::format("{} is damaged: {}", Path(), reason);
}

Ref<Asset> Texture::ConvertTo(const std::type_info& type) {
    return type == typeid(Sprite) ? Make<Sprite>(this) : nullptr;
}

}  // namespace Engine
