#pragma once

#include "engine/storage/Digest.h"

/// Digests of a text's bytes, as lower-case hexadecimal digits.
namespace VFramework::Core::MD5Util {

inline std::string MD5(std::string_view source) {
    return Engine::Digest::Md5(source);
}
inline std::string SHA256(std::string_view source) {
    return Engine::Digest::Sha256(source);
}

}  // namespace VFramework::Core::MD5Util
