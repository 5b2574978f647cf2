/// The table of the driver's commands. Any source file of the driver adds to it:
///
///     Json Net(Driver& driver, const Arguments& arguments) { ... }
///     const Command kNet{"net", "on|off", Net};
///
/// What the function returns is the answer's value, and what it throws is the answer's error.
#pragma once

#include "engine/base/Json.h"
#include "tools/playtest/Script.h"

namespace Playtest {

using namespace Engine;

class Driver;

/// The words after a command's name. Asking for one that is missing or of another kind throws the command's usage.
class Arguments {
public:
    Arguments(Words words, std::string usage) : _words(std::move(words)), _usage(std::move(usage)) {}

    size_t Count() const { return _words.size(); }
    const std::string& operator[](size_t index) const;
    float Number(size_t index) const;
    float Number(size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    /// Which of `choices` the word is.
    int Choice(size_t index, std::initializer_list<std::string_view> choices) const;
    /// The words from `index` on, joined by spaces.
    std::string From(size_t index) const;
    [[noreturn]] void Reject() const { throw std::runtime_error("usage: " + _usage); }

private:
    Words _words;
    std::string _usage;
};

struct Command {
    using Function = Json (*)(Driver& driver, const Arguments& arguments);

    Command(const char* name, const char* parameters, Function function);

    /// Runs the command that the first word names.
    static Json Run(Driver& driver, const Words& words);
};

template <class... A>
[[noreturn]] void Fail(fmt::format_string<A...> pattern, A&&... values) {
    throw std::runtime_error(fmt::format(pattern, std::forward<A>(values)...));
}

}  // namespace Playtest
