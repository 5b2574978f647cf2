/*
 * Keeps a table of commands by name and runs the one that a list of words asks for. Constructing a
 * Command enters it in the table, and Run looks up the first word and passes the others on as
 * Arguments. These check a word when the command reads it, and turn to Reject when it does not
 * fit.
 */
#include "tools/playtest/Command.h"

namespace Playtest {
namespace {

struct Entry {
    std::string usage;
    Command::Function function;
};

std::map<std::string, Entry>& Table() {
    // Made on first use, so a Command at namespace scope can register during static
    // initialisation, whichever source file comes first.
    static std::map<std::string, Entry> table;
    return table;
}

Json Help(Driver&, const Arguments&) {
    Json usages = Json::array();
    for (const auto& [name, entry] : Table()) usages.push_back(entry.usage);
    return usages;
}

const Command kHelp{"help", "", Help};

}  // namespace

const std::string& Arguments::operator[](size_t index) const {
    // The line below relies on Reject not returning.
    if (index >= Count()) Reject();
    return _words[index];
}

float Arguments::Number(size_t index) const {
    const auto number = ParseNumber<float>((*this)[index]);
    // Infinity and NaN are refused even if they parse as numbers.
    if (!number || !std::isfinite(*number)) Reject();
    return *number;
}

int Arguments::Choice(size_t index, std::initializer_list<std::string_view> choices) const {
    const auto* choice = std::ranges::find(choices, (*this)[index]);
    if (choice == choices.end()) Reject();
    // The position in the list: "off" among {"on", "off"} gives 1.
    return static_cast<int>(choice - choices.begin());
}

std::string Arguments::From(size_t index) const {
    std::string joined = (*this)[index];
    while (++index < Count()) joined += ' ' + _words[index];
    return joined;
}

Command::Command(const char* name, const char* parameters, Function function) {
    // Trim removes the space left by empty parameters, so "help" does not become "help ". A second
    // command of the same name replaces the first.
    Table()[name] = {std::string(Trim(fmt::format("{} {}", name, parameters))), function};
}

Json Command::Run(Driver& driver, const Words& words) {
    // at() throws on an empty list, so begin() + 1 below stays in range.
    const auto entry = Table().find(words.at(0));
    if (entry == Table().end()) Fail("there is no command \"{}\"", words[0]);
    return entry->second.function(driver, Arguments({words.begin() + 1, words.end()}, entry->second.usage));
}

}  // namespace Playtest
