/*
 * Splits configuration texts into pieces and numbers, and stamps URLs with the time. The number
 * lists share ToNumbers, which asks IsValid first and then parses what ToList returns.
 */
#include "core/util/StringExtensions.h"

#include "core/Prelude.h"

namespace VFramework::Core::StringExtensions {
namespace {

template <class Number>
std::optional<std::vector<Number>> ToNumbers(std::string_view self, char splitChar) {
    // Tested before splitting, as ToList would hand back the text itself as one piece, and the
    // result would be a list holding 0.
    if (!IsValid(self)) return std::nullopt;
    std::vector<Number> numbers;
    // "3,x,5" split at commas gives 3, 0, 5, so positions are kept.
    for (const std::string& piece : ToList(self, splitChar)) numbers.push_back(ParseNumber<Number>(piece).value_or(0));
    return numbers;
}

}  // namespace

bool IsValid(std::string_view self) {
    return !self.empty() && self != "0";
}

std::string UrlFormat(std::string_view url) {
    // A URL that already has a query is extended with "&".
    return fmt::format("{}{}t={}", url, url.find('?') == url.npos ? '?' : '&', Clock::Now().Ticks);
}

std::vector<std::string> ToList(std::string_view self, char splitChar) {
    if (!IsValid(self)) return {std::string(self)};
    // Begins with one open piece, so "1,,2" gives "1", "" and "2", and a closing separator adds an
    // empty piece.
    std::vector<std::string> pieces(1);
    for (const char character : self) {
        if (character == splitChar) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::optional<std::vector<int>> ToListInt(std::string_view self, char splitChar) {
    return ToNumbers<int>(self, splitChar);
}

std::optional<std::vector<float>> ToListFloat(std::string_view self, char splitChar) {
    return ToNumbers<float>(self, splitChar);
}

}  // namespace VFramework::Core::StringExtensions
