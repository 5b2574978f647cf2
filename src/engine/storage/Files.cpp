/*
 * Reads and writes whole files. Write fills a temporary file beside the target, forces it to disk
 * and renames it over the target, so the old content stays in place until the new is complete.
 */
#include "engine/storage/Files.h"

#include <fstream>
#include <system_error>

#include "engine/storage/FileHandle.h"

namespace Engine::Files {
namespace {

bool WriteToDisk(const FileHandle& handle, std::string_view bytes) {
    // A call may take only part of the bytes, so the rest goes round again, as does a call that a
    // signal interrupted.
    while (!bytes.empty()) {
        const ssize_t written = write(handle.Descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // Must succeed before the rename, or the new name could outlive a power cut without its data.
    return fdatasync(handle.Descriptor()) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails when the file has shrunk since it was measured. An empty file gives an empty string,
    // not nothing.
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());

    const std::string temporary = file.string() + ".partial";
    const FileHandle handle(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (handle.IsOpen() && WriteToDisk(handle, bytes) && rename(temporary.c_str(), file.c_str()) == 0) return;

    // Saved first, since `unlink` may overwrite it.
    const int reason = errno;
    unlink(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + file.string());
}

}  // namespace Engine::Files
