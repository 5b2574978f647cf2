/*
 * Keeps the table of registered component types and parses the text of their fields. Registration
 * stores one set of operations under both the name and the C++ type: Named serves lookups by name,
 * and Of finds the operations for an existing component, as cloning needs. The ParseField
 * overloads throw through ThrowNotA on text they can't read.
 */
#include "engine/scene/Registry.h"

#include <typeindex>

namespace Engine {
namespace {

// Filled before main and constant from then on.
struct Types {
    // The transparent comparison allows lookup by string_view without building a string.
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentType> byType;
};

// Registration runs from static initializers in several source files, whose order is not fixed, so
// the tables are built on first use.
Types& Known() {
    static Types types;
    return types;
}

template <class T>
void ParseScalar(std::string_view text, T& value) {
    const auto number = ParseNumber<T>(text);
    if (!number) ThrowNotA("number", text);
    value = *number;
}

// For a Vec3, "2" sets all axes to 2, while "1 5" sets x and y and leaves z alone.
template <int N>
void ParseVector(std::string_view text, glm::vec<N, float>& value) {
    const auto numbers = Split(text, ' ');
    if (numbers.empty() || numbers.size() > N) ThrowNotA("vector", text);
    // One number stands for all; otherwise the axes left out keep their value.
    const size_t count = numbers.size() == 1 ? N : numbers.size();
    for (size_t axis = 0; axis < count; ++axis)
        ParseScalar(numbers[axis % numbers.size()], value[static_cast<int>(axis)]);
}

}  // namespace

void ThrowNotA(std::string_view kind, std::string_view text) {
    throw std::runtime_error(fmt::format("\"{}\" is not a {}", text, kind));
}

void ParseField(std::string_view text, bool& value) {
    if (text != "true" && text != "false") ThrowNotA("truth value", text);
    value = text == "true";
}

void ParseField(std::string_view text, int& value) {
    ParseScalar(text, value);
}

void ParseField(std::string_view text, int64_t& value) {
    ParseScalar(text, value);
}

void ParseField(std::string_view text, float& value) {
    ParseScalar(text, value);
}

void ParseField(std::string_view text, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}

void ParseField(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}

// A leading '#' marks a colour; other text is read as a vector, with the same rules for missing
// numbers.
void ParseField(std::string_view text, Vec4& value) {
    if (!text.starts_with('#')) return ParseVector(text, value);
    const auto color = ParseColor(text);
    if (!color) ThrowNotA("colour", text);
    value = *color;
}

void ParseField(std::string_view text, Curve& value) {
    const auto curve = Curve::Parse(text);
    if (!curve) ThrowNotA("curve", text);
    value = *curve;
}

bool IsSameFieldName(std::string_view a, std::string_view b) {
    // Setting bit 0x20 makes an ASCII letter lower case, so "Speed" matches "speed" but "SPEED"
    // does not.
    return !a.empty() && !b.empty() && (a[0] | 0x20) == (b[0] | 0x20) && a.substr(1) == b.substr(1);
}

// Emplace keeps an existing entry, so the first registration of a name stands and a later one
// returns false.
bool ComponentType::Add(const char* name, const std::type_info& type, ComponentType operations) {
    Known().byType.emplace(type, operations);
    return Known().byName.emplace(name, operations).second;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Known().byName.find(name);
    return found == Known().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    // The lookup uses the object's exact dynamic type: a subclass that is not registered itself is
    // not found through its base.
    const auto found = Known().byType.find(typeid(component));
    return found == Known().byType.end() ? nullptr : &found->second;
}

}  // namespace Engine
