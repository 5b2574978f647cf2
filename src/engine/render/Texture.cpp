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
    const size_t at = (size_t(y) * width + x) * 4;
    return Color(pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3)) / 255.f;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), 0))
        throw std::runtime_error("Cannot write " + path.string());
}

Texture::Texture(std::string file) : _file(std::move(file)) {
    int channels = 0;
    if (!stbi_info_from_memory(BytesOf(_file), int(_file.size()), &_bitmap.width, &_bitmap.height, &channels))
        throw std::runtime_error("not a picture");
    _opaque = channels == 1 || channels == 3;
}

Texture::Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

Bitmap Texture::Decode() const {
    Bitmap bitmap = _bitmap;
    if (_file.empty()) return bitmap;
    bitmap.pixels.resize(size_t(Width()) * Height() * 4);
    int width = 0, height = 0;
    if (stbi_uc* pixels = stbi_load_from_memory(BytesOf(_file), int(_file.size()), &width, &height, nullptr, 4)) {
        std::copy_n(pixels, bitmap.pixels.size(), bitmap.pixels.data());
        stbi_image_free(pixels);
    } else {
        Log::Error(fmt::format("{} is damaged: {}", Path(), stbi_failure_reason()));
    }
    return bitmap;
}

Ref<Asset> Texture::ConvertTo(const std::type_info& type) {
    return type == typeid(Sprite) ? Make<Sprite>(this) : nullptr;
}

}  // namespace Engine
