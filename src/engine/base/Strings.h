// Text helpers that know no locale.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

std::string_view Trim(std::string_view text);
/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Lower-cases the ASCII letters.
std::string ToLower(std::string_view text);

/// The whole text as a number; white space around it is allowed, anything else is not.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

namespace Detail {
using FormatValue = std::variant<int64_t, float, double, std::string_view>;

template <class T>
FormatValue ToFormatValue(const T& value) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return value;
    } else {
        return std::string_view(value);
    }
}

std::string Format(std::string_view pattern, std::span<const FormatValue> values);
}  // namespace Detail

/// Fills the placeholders of a translated text: "{0}", "{1:D2}" (at least two digits), "{0:F1}" (one decimal).
/// "{{" is a brace, and a placeholder without a value stays as it is.
template <class... A>
std::string Format(std::string_view pattern, const A&... values) {
    const std::initializer_list<Detail::FormatValue> list{Detail::ToFormatValue(values)...};
    return Detail::Format(pattern, list);
}

}  // namespace Engine
