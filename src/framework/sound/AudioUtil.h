#pragma once

#include <string_view>

namespace VFramework::HotFix::AudioUtil {

/// Does nothing: sounds are played by id, through `SoundExtend`.
inline void PlayAudio(std::string_view /*name*/) {}

}  // namespace VFramework::HotFix::AudioUtil
