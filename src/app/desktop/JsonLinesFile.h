/// A log of JSON records, one a line, each stamped with the time. When it outgrows its cap it becomes "<name>.old" and
/// starts afresh, so it never takes more than twice the cap. A record that cannot be written is dropped.
#pragma once

#include <filesystem>
#include <fstream>

#include "app/desktop/StandIns.h"

namespace Desktop {

class JsonLinesFile {
public:
    static constexpr size_t DefaultCapBytes = 1 << 20;

    explicit JsonLinesFile(std::filesystem::path file, size_t capBytes = DefaultCapBytes);

    void Append(const Json& record);

private:
    void StartAfresh();

    std::filesystem::path _file;
    size_t _capBytes;
    std::ofstream _stream;
};

}  // namespace Desktop
