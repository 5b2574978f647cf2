/*
 * Keeps the compressed bytes of an .ogg asset and opens them once, on construction, to reject bad
 * data and measure the length.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Engine {
namespace {

Ref<Asset> LoadClip(const std::string& /*path*/, std::string bytes) {
    return Make<AudioClip>(std::move(bytes));
}

ASSET_LOADER(".ogg", LoadClip);

}  // namespace

AudioClip::AudioClip(std::string ogg) : _ogg(std::move(ogg)) {
    int error = 0;
    // The decoder reads straight from _ogg without copying it, so the member must be filled first.
    stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(_ogg.data()),
                                                static_cast<int>(_ogg.size()), &error, nullptr);
    if (!stream) throw std::runtime_error("not an Ogg Vorbis sound");
    _length = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
}

}  // namespace Engine
