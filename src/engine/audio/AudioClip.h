/// A sound from an Ogg Vorbis file. Its length is known without a sound device; it is decoded when first heard.
#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

class AudioClip : public Asset {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    explicit AudioClip(std::string ogg);

    const std::string& Ogg() const { return _ogg; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::string _ogg;
    float _length = 0;
};

}  // namespace Engine
