/*
 * Appends records through a stream that is opened at the first one and then kept open, and swaps
 * files when the next line would pass the cap.
 */
#include "app/desktop/JsonLinesFile.h"

namespace Desktop {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, size_t capBytes)
    : _file(std::move(file)), _capBytes(capBytes) {}

void JsonLinesFile::Append(const Json& record) {
    Json stamped{{"time", Clock::Now().ToString()}};
    stamped.update(record);
    const std::string line = ToJsonText(stamped) + '\n';

    // Opening at the end makes tellp count what earlier runs wrote.
    if (!_stream.is_open()) _stream.open(_file, std::ios::app | std::ios::ate);
    const std::streamoff size = _stream.tellp();
    // An empty file takes a line of whatever length, since starting afresh would gain nothing.
    if (size > 0 && size + line.size() > _capBytes) StartAfresh();
    _stream << line << std::flush;
    // A new, closed stream makes the next record try to open the file again.
    if (!_stream) _stream = {};
}

void JsonLinesFile::StartAfresh() {
    _stream.close();
    std::error_code ignored;
    std::filesystem::rename(_file, _file.string() + ".old", ignored);
    _stream.open(_file, std::ios::trunc);
}

}  // namespace Desktop
