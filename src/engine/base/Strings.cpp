/*
 * Trims, splits and lower-cases text, and fills numbered placeholders in patterns. Format scans
 * the pattern once and hands the inside of each brace pair to Fill, which picks the value and lets
 * Styled turn it into text. Trim and Split return views into the caller's text, so that text must
 * outlive them.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

struct Styled {
    char style;
    int digits;

    std::string operator()(std::string_view text) const { return std::string(text); }
    // The width counts the minus sign, so a negative number gets one more: -5 with D2 has width 3
    // and becomes "-05". With F1, 3 goes through the double overload and becomes "3.0".
    std::string operator()(int64_t number) const {
        if (style == 'F') return (*this)(static_cast<double>(number));
        return fmt::format("{:0{}}", number, std::max(1, digits + (number < 0 ? 1 : 0)));
    }
    template <std::floating_point T>
    std::string operator()(T number) const {
        return style == 'F' ? fmt::format("{:.{}f}", number, digits) : fmt::format("{}", number);
    }
};

// For "1:d2" the index is 1, the style 'D' and the digits 2. An index that is no number or has no
// value gives nullopt, while unreadable digits count as 0.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const Detail::FormatValue> values) {
    constexpr unsigned kMostDigits = 32;
    const size_t colon = placeholder.find(':');
    const auto index = ParseNumber<size_t>(placeholder.substr(0, colon));
    if (!index || *index >= values.size()) return std::nullopt;
    Styled styled{};
    if (colon != std::string_view::npos && colon + 1 < placeholder.size()) {
        styled.style = static_cast<char>(std::toupper(placeholder[colon + 1]));
        styled.digits = std::min(ParseNumber<unsigned>(placeholder.substr(colon + 2)).value_or(0), kMostDigits);
    }
    return std::visit(styled, values[*index]);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text, and the next start
        // lies past it, which ends the loop.
        const size_t end = std::min(text.find(separator, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string Detail::Format(std::string_view pattern, std::span<const FormatValue> values) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if ((letter == '{' || letter == '}') && pattern.substr(at + 1).starts_with(letter)) {
            // Skips the first of a doubled brace, so the append below writes just one.
            ++at;
        } else if (const size_t end = letter == '{' ? pattern.find('}', at) : pattern.npos; end != pattern.npos) {
            if (const auto filled = Fill(pattern.substr(at + 1, end - at - 1), values)) {
                result += *filled;
                at = end;
                continue;
            }
        }
        // A brace that could not be filled lands here too, and the text after it is then scanned
        // as usual.
        result += letter;
    }
    return result;
}

}  // namespace Engine
