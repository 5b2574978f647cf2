/// Counts and cuts UTF-8 text by its characters, so that a cut never falls inside one.
#pragma once

#include <algorithm>
#include <string_view>

namespace Engine::Utf8 {

inline bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

inline size_t CharacterCount(std::string_view utf8) {
    return static_cast<size_t>(std::ranges::count_if(utf8, StartsCharacter));
}

/// Where that character starts; the text's size when it has no such character.
inline size_t ByteOffset(std::string_view utf8, size_t character) {
    for (size_t byte = 0; byte < utf8.size(); ++byte) {
        if (StartsCharacter(utf8[byte]) && character-- == 0) return byte;
    }
    return utf8.size();
}

/// All of a text that is shorter.
inline std::string_view First(std::string_view utf8, size_t characters) {
    return utf8.substr(0, ByteOffset(utf8, characters));
}

}  // namespace Engine::Utf8
