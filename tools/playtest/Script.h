/// The driver's commands, one a line, from a file or from standard input. A file's `include` lines are replaced by the
/// files they name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

using Words = std::vector<std::string>;

/// Splits at white space outside double quotes, up to a `#`. Throws for a quote that is not closed.
Words SplitWords(std::string_view line);

class Script {
public:
    struct Line {
        std::string text;
        std::string place;  ///< "file:line"; empty on standard input
    };

    /// An empty path means standard input. Throws when a file cannot be read.
    explicit Script(const std::filesystem::path& file);

    std::optional<Line> Next();
    bool IsFile() const { return _isFile; }
    /// The options on a first line that reads "# args: ...".
    Words OwnOptions() const;
    /// False when no line holds this word. Standard input may hold anything.
    bool MayUse(std::string_view command) const;

    size_t Position() const { return _next; }
    void SkipTo(size_t position) { _next = position; }

private:
    void Append(const std::filesystem::path& file, int depth);

    bool _isFile;
    std::vector<Line> _lines;
    size_t _next = 0;
};

}  // namespace Playtest
