#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Little-endian readers over a byte array. Each advances `startIndex` past what it read, and throws rather than
/// read beyond the array.
namespace VFramework::Core::ByteUtil {

using Bytes = std::span<const std::uint8_t>;

std::int32_t ReadSignedInt(Bytes bytes, int& startIndex);
std::uint16_t ReadUnsignedShort(Bytes bytes, int& startIndex);
/// A UTF-8 text of `length` bytes, without its padding of trailing zeros.
std::string ReadUTFByte(Bytes bytes, int length, int& startIndex);

}  // namespace VFramework::Core::ByteUtil
