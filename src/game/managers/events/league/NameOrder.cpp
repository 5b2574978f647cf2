#include "game/managers/events/league/NameOrder.h"

namespace HotFix {

std::string NameSortKey(std::string_view name) {
    // U+00C0 to U+00FF all begin with this byte in UTF-8, and their two cases lie 32 apart.
    constexpr char kAccentedLead = '\xC3';
    constexpr std::string_view kBareLetters = "aaaaaaaceeeeiiiidnooooo*ouuuuyts";

    std::string letters;
    std::string details;  // Settles equal letters: small before capital before accented.
    for (size_t at = 0; at < name.size(); ++at) {
        const char byte = name[at];
        if (byte == kAccentedLead && at + 1 < name.size()) {
            letters += kBareLetters[static_cast<unsigned char>(name[++at]) % kBareLetters.size()];
            details += name[at];
        } else {
            const bool isCapital = byte >= 'A' && byte <= 'Z';
            letters += isCapital ? static_cast<char>(byte - 'A' + 'a') : byte;
            details += isCapital ? '1' : '0';
        }
    }
    return letters + '\0' + details;
}

}  // namespace HotFix
