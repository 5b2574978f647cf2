/// Whole-file reading and writing. Bytes travel as `std::string`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Creates the folders and replaces the file in one step, so that a reader or a kill never finds half of it. Throws
/// `std::system_error` naming the file, which is then left as it was.
void Write(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine::Files
