// Enums that know their members' names. Values, where given, are plain integer literals.
//
//     ENUM(Tone, Green, Blue, Gold = 10);       at namespace scope
//     NESTED_ENUM(Status, None, Alive);         inside a class
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define ENGINE_DECLARE_ENUM(specifier, Name, ...)                         \
    enum class Name { __VA_ARGS__ };                                      \
    [[maybe_unused]] specifier const ::Engine::EnumTable& TableOf(Name) { \
        static const ::Engine::EnumTable table(#__VA_ARGS__);             \
        return table;                                                     \
    }                                                                     \
    static_assert(true)
#define ENUM(Name, ...) ENGINE_DECLARE_ENUM(inline, Name, __VA_ARGS__)
#define NESTED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(friend, Name, __VA_ARGS__)

namespace Engine {

class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view text) const;
    const std::vector<Member>& Members() const { return _members; }

private:
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { TableOf(value); };

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// The member's name, or the decimal text of a value that has none.
template <NamedEnum E>
std::string NameOf(E value) {
    return TableOf(value).NameOf(ToInt(value));
}

/// Reads a member's name or a decimal number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = TableOf(E{}).Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> MembersOf() {
    std::vector<E> members;
    for (const auto& member : TableOf(E{}).Members()) members.push_back(static_cast<E>(member.value));
    return members;
}

}  // namespace Engine
