#pragma once

#include <string>

/// Shaping of file paths.
namespace VFramework::Core::FileUtil {

/// The path with a closing "/", ready to have a name appended.
inline std::string FormatPath(std::string path) {
    if (!path.ends_with('/')) path += '/';
    return path;
}

}  // namespace VFramework::Core::FileUtil
