/*
 * Supplies a script's lines one at a time. A file is read whole when the Script is made, with its
 * includes flattened into one list, so a position counts lines of that list and not of a file.
 * Standard input is instead read as lines are asked for, and leaves the list empty. SplitWords
 * serves both the include lines and the options on the first line.
 */
#include "tools/playtest/Script.h"

#include <unistd.h>

#include <fstream>

namespace Playtest {
namespace {

constexpr std::string_view kOptionsPrefix = "# args:";
// Bounds the recursion, so that files which include each other end in an error. The script itself
// has depth 0, so 16 levels of includes below it are allowed.
constexpr int kDeepestInclude = 16;

// A byte at a time, so that the process which follows a `crash` finds the rest unread.
std::optional<std::string> ReadInputLine() {
    std::string line;
    for (char byte; read(STDIN_FILENO, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    // A last line without a line break still counts. An empty line has been returned above as an
    // empty string, so nothing here means the end of the input.
    return line.empty() ? std::nullopt : std::optional(line);
}

}  // namespace

Words SplitWords(std::string_view line) {
    Words words;
    bool quoted = false, inWord = false;
    for (size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        // Inside quotes, a backslash before a quote gives the quote alone; other backslashes stay.
        // A word exists by now, because the opening quote began one.
        if (quoted && line.substr(at).starts_with("\\\"")) {
            words.back() += line[++at];
            continue;
        }
        if (!quoted && letter == '#') break;
        if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // An opening quote begins a word too, so "" gives an empty word. Quotes inside a word do
        // not split it: a"b c"d becomes the one word ab cd.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (letter == '"') {
            quoted = !quoted;
        } else {
            words.back() += letter;
        }
    }
    if (quoted) throw std::runtime_error("a quote is not closed");
    return words;
}

Script::Script(const std::filesystem::path& file) : _isFile(!file.empty()) {
    if (_isFile) Append(file, 0);
}

void Script::Append(const std::filesystem::path& file, int depth) {
    if (depth > kDeepestInclude) throw std::runtime_error(file.string() + " includes itself");
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        ++number;
        // An include line must start at the first column and have exactly two words, so a file
        // name with spaces needs quotes. Anything else is kept as an ordinary line.
        if (const Words words = text.starts_with("include ") ? SplitWords(text) : Words(); words.size() == 2) {
            // Relative to the including file, not to the working folder.
            Append(file.parent_path() / words[1], depth + 1);
        } else {
            _lines.push_back({text, fmt::format("{}:{}", file.filename().string(), number)});
        }
    }
}

std::optional<Script::Line> Script::Next() {
    if (_isFile) return _next < _lines.size() ? std::optional(_lines[_next++]) : std::nullopt;
    const auto text = ReadInputLine();
    return text ? std::optional(Line{*text}) : std::nullopt;
}

Words Script::OwnOptions() const {
    // Looks at the flattened list, so when a script begins with an include, the first line of the
    // included file counts.
    if (_lines.empty() || !_lines[0].text.starts_with(kOptionsPrefix)) return {};
    return SplitWords(_lines[0].text.substr(kOptionsPrefix.size()));
}

bool Script::MayUse(std::string_view command) const {
    // Looks for the letters anywhere, also in comments and inside longer words, so true means
    // "perhaps" while false is certain for a file.
    const auto holds = [&](const Line& line) { return line.text.find(command) != std::string::npos; };
    return !_isFile || std::ranges::any_of(_lines, holds);
}

}  // namespace Playtest
