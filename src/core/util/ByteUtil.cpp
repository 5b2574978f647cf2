/*
 * Decodes numbers and texts from a byte array. Each reader goes through Take, which checks the
 * range and moves the caller's index.
 */
#include "core/util/ByteUtil.h"

#include <stdexcept>

namespace VFramework::Core::ByteUtil {
namespace {

Bytes Take(Bytes bytes, int length, int& startIndex) {
    // Subtracting from the size, not adding index and length, keeps two large ints from
    // overflowing. A failed check throws before the index moves.
    if (startIndex < 0 || length < 0 || length > std::ssize(bytes) - startIndex) {
        throw std::out_of_range("ByteUtil: read outside the array");
    }
    const Bytes taken = bytes.subspan(startIndex, length);
    startIndex += length;
    return taken;
}

std::uint32_t LittleEndian(Bytes bytes) {
    std::uint32_t value = 0;
    // Starts at the last byte, the highest one: 34 12 in hexadecimal becomes 0x12, then 0x1234.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
    return value;
}

}  // namespace

std::int32_t ReadSignedInt(Bytes bytes, int& startIndex) {
    return static_cast<std::int32_t>(LittleEndian(Take(bytes, 4, startIndex)));
}

std::uint16_t ReadUnsignedShort(Bytes bytes, int& startIndex) {
    return static_cast<std::uint16_t>(LittleEndian(Take(bytes, 2, startIndex)));
}

std::string ReadUTFByte(Bytes bytes, int length, int& startIndex) {
    const Bytes padded = Take(bytes, length, startIndex);
    std::string text(padded.begin(), padded.end());
    // For a text of zeros alone the search gives npos, and npos + 1 is 0, so everything is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace VFramework::Core::ByteUtil
