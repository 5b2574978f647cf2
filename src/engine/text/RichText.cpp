/*
 * Parse eats a text from the front: a valid tag changes the open styles, and anything else is
 * decoded as one character that takes the style then in force. FindBreaks afterwards fills in what
 * a line may do after each character. The three vectors thus have equal length and share one
 * index, on which the layout relies.
 */
#include "engine/text/RichText.h"

#include <linebreak.h>

#include <charconv>

namespace Engine {
namespace {

/// The tags open at one point of a text, innermost last.
class OpenTags {
public:
    /// Takes a tag off the front of `rest`, when one is there.
    bool Consume(std::string_view& rest) {
        const size_t end = rest.starts_with('<') ? rest.find('>') : rest.npos;
        // On failure `rest` is untouched, so Parse takes the '<' as an ordinary character.
        if (end == rest.npos || !Apply(rest.substr(1, end - 1))) return false;
        rest.remove_prefix(end + 1);
        return true;
    }

    RichText::Style Style() const {
        // Sizes and colours have separate stacks, so their tags may cross: open a size, open a
        // colour, close the size, and the colour still holds.
        return {_sizes.empty() ? 0 : _sizes.back(), _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        if (tag.starts_with("size=")) {
            int size = 0;
            // Without a number in range `size` stays 0, and the tag is refused and shown as text.
            std::from_chars(tag.data() + tag.find('=') + 1, tag.data() + tag.size(), size);
            if (size > 0) _sizes.push_back(float(size));
            return size > 0;
        }
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = ParseColor(tag.substr(tag.find('=') + 1));
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        return false;
    }

    static bool Close(auto& open) {
        // A closing tag with nothing to close is refused too, and so stays visible.
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

// Needs a non-empty text and takes at least one byte from it, which is what lets the loop in Parse
// end.
char32_t TakeCharacter(std::string_view& utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = uint8_t(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    // The leading one bits give the length in bytes. For E2 82 AC that is 3, the mask 0x0F leaves
    // 2, and the two tails make 0x82 and then 0x20AC. A stray tail byte has one such bit and is
    // replaced.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so the next call can read it as the start of a
        // character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character;
}

/// Thai has no spaces between words. Short of a dictionary, these are the places where a syllable surely ends.
bool EndsThaiSyllable(char32_t before, char32_t after) {
    const auto isLeadingVowel = [](char32_t c) { return c >= U'เ' && c <= U'ไ'; };
    const bool afterFinalVowel = before == U'ะ' || before == U'ำ' || before == U'ๆ';
    const bool inThai = before >= U'ก' && before <= U'๛';
    // A leading vowel is written before its consonant, so a syllable starts with it. After a final
    // vowel only a consonant starts a new one.
    return inThai && (isLeadingVowel(after) || (afterFinalVowel && after >= U'ก' && after <= U'ฮ'));
}

bool IsHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

void FindBreaks(std::u32string_view text, std::vector<RichText::Break>& breaks) {
    using enum RichText::Break;
    [[maybe_unused]] static const bool tablesReady = (init_linebreak(), true);
    breaks.resize(text.size());
    // Works because Break is one byte wide, like char. Each class is read before its own slot is
    // overwritten, so the loop must not look at classes behind i.
    auto* classes = reinterpret_cast<char*>(breaks.data());  // the library's answer is converted in place
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, classes);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        // The library allows a break between any two hangul syllables, while Korean text is to
        // wrap at its spaces.
        const bool insideKoreanWord = IsHangul(text[i]) && IsHangul(next);
        const bool allowed =
            (classes[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord) || EndsThaiSyllable(text[i], next);
        // Only a newline forces a break, whatever the library says of other characters.
        breaks[i] = text[i] == U'\n' ? Forced : allowed ? Allowed : Never;
    }
}

}  // namespace

void RichText::Parse(std::string_view utf8, bool withTags) {
    characters.clear();
    styles.clear();
    OpenTags tags;
    while (!utf8.empty()) {
        if (withTags && tags.Consume(utf8)) continue;
        characters.push_back(TakeCharacter(utf8));
        styles.push_back(tags.Style());
    }
    FindBreaks(characters, breaksAfter);
}

}  // namespace Engine
