/// One line of a bundle list: "name|md5|size|version|file,file,...".
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace VFramework::Core {

/// A version file or a bundle list that cannot be decoded.
struct BundleFormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct GameAbInfo {
    std::string AbName;
    /// Empty when no digest is known.
    std::string AbMd5;
    int64_t FileSize = 0;
    int64_t FileVer = 0;
    /// Asset paths without their extension.
    std::vector<std::string> IncludeFiles;
    std::string IncludeFileToString;

    /// False, leaving the entry unfilled, for fewer than five fields or a name that would leave the bundle folder.
    /// Throws `BundleFormatError` when the size or the version is not a number.
    bool Parse(std::string_view value);

    bool operator==(const GameAbInfo&) const = default;
};

/// By bundle name, in the order of the file's lines.
using BundleList = Engine::OrderedMap<std::string, GameAbInfo>;

}  // namespace VFramework::Core
