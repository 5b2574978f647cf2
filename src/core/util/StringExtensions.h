#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Tests and splitting for the texts of configuration cells, in which "0" stands for "no value".
namespace VFramework::Core::StringExtensions {

/// False for the empty text and for exactly "0".
bool IsValid(std::string_view self);

/// The URL with a query that no cache has seen: the current time in ticks.
std::string UrlFormat(std::string_view url);

/// The pieces between the separators, empty ones included. A text without a value is its own only piece.
std::vector<std::string> ToList(std::string_view self, char splitChar);
/// Nothing for a text without a value; a piece that is not a number becomes 0.
std::optional<std::vector<int>> ToListInt(std::string_view self, char splitChar);
std::optional<std::vector<float>> ToListFloat(std::string_view self, char splitChar);

}  // namespace VFramework::Core::StringExtensions
