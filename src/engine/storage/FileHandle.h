/// An open file descriptor that closes itself.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace Engine {

// Sole owner of the descriptor: copies are deleted because each would close the same number.
class FileHandle {
public:
    // The mode matters only when `flags` create the file. A failed open does not throw but leaves
    // -1, which IsOpen reports.
    FileHandle(const std::filesystem::path& file, int flags)
        : _descriptor(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace Engine
