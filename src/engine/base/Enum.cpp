/*
 * Turns the text of an enum's member list into name and value pairs, searched in declaration
 * order.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

namespace Engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view member : Split(declaration, ',')) {
        const auto sides = Split(member, '=');
        if (sides.empty()) continue;
        // Counting resumes from a given value: "A, B = 10, C" yields 0, 10 and 11.
        if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
        _members.push_back({std::string(sides[0]), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Member& member : _members) {
        // Of members that share a value, the first declared gives the name.
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view text) const {
    for (const Member& member : _members) {
        if (member.name == text) return member.value;
    }
    return ParseNumber<int>(text);
}

}  // namespace Engine
