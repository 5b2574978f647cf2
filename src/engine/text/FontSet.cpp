/*
 * Splits a text into runs of characters that share a font and has each font shape its own run,
 * with the whole text as context. Choose walks the fallback list in order and opens fonts through
 * Open as it goes. Opened fonts stay in _fonts, so the font pointers in shaped glyphs hold for as
 * long as the set does.
 */
#include "engine/text/FontSet.h"

#include <hb.h>

#include "engine/base/Json.h"

namespace Engine {
namespace {

constexpr const char* kListPath = "Fonts/Fonts.json";
constexpr float kOtherFamilyScale = 0.9f;  // the main font is small on its em

/// Marks and joiners have to be shaped together with the letter before them.
bool ClingsToPrevious(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

/// Han characters have regional forms; the kana or hangul beside them tell which are wanted.
const char* GuessLanguage(std::u32string_view text) {
    // The first kana or hangul decides for the whole text. Text with neither, Latin included, ends
    // as Simplified Chinese.
    for (char32_t character : text) {
        if (character >= U'ぁ' && character <= U'ヺ') return "ja";
        if (character >= U'가' && character <= U'힣') return "ko";
    }
    return "zh-Hans";
}

}  // namespace

FontSet::FontSet() {
    // With exceptions off, malformed JSON gives a discarded value, which is not an array, so it
    // ends in the same throw as an empty list.
    const Json list = Json::parse(Assets::Load<TextAsset>(kListPath)->text, nullptr, false);
    if (!list.is_array() || list.empty()) throw std::runtime_error(fmt::format("{} is not a list of fonts", kListPath));
    _paths = list.get<std::vector<std::string>>();
    _fonts.resize(_paths.size());
    // Opens the main font at once. ScaleOf relies on it and reads _fonts[0] unchecked.
    _capHeight = Open(0).CapHeight();
}

void FontSet::Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) {
    const char* language = GuessLanguage(text);
    const Font* runFont = nullptr;
    size_t runStart = 0;
    // Goes one step past the end, where the null font differs from the last run's and so flushes
    // it. If font 0 has "ab" and only font 1 has the third character, the calls are (0, 2) at i =
    // 2 and (2, 1) at i = 3. An empty text shapes nothing.
    for (size_t i = 0; i <= text.size(); ++i) {
        const Font* font = i < text.size() ? &Choose(text[i], runFont) : nullptr;
        if (font == runFont) continue;
        if (runFont) runFont->Shape(text, runStart, i - runStart, language, glyphs);
        runFont = font;
        runStart = i;
    }
}

float FontSet::ScaleOf(const Font& font) const {
    // Compares families rather than fonts, so another file of the main family also keeps a scale
    // of 1.
    const bool sameFamily = font.Family() == _fonts[0]->Family();
    return sameFamily ? 1 : kOtherFamilyScale;
}

const Font& FontSet::Open(size_t index) {
    if (!_fonts[index]) _fonts[index] = std::make_unique<Font>(Assets::Load<TextAsset>(_paths[index]));
    return *_fonts[index];
}

const Font& FontSet::Choose(char32_t character, const Font* previous) {
    // A control character goes straight to the main font, as a search for it could open every font
    // in the list.
    if (character < U' ') return Open(0);
    // Comes before the search, since an earlier font that also has the mark would otherwise cut
    // the run between a letter and its mark.
    if (previous && ClingsToPrevious(character) && previous->Has(character)) return *previous;
    for (size_t i = 0; i < _fonts.size(); ++i) {
        if (Open(i).Has(character)) return *_fonts[i];
    }
    // No font has it, so the main font stands in with its glyph 0.
    return Open(0);
}

}  // namespace Engine
