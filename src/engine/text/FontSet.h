/// The game's fonts in fallback order, read from "Fonts/Fonts.json" in the resource folder. A font file is opened only
/// when the ones before it lack a character, so a Latin game never pays for the large Asian fonts.
#pragma once

#include "engine/text/Font.h"

namespace Engine {

class FontSet {
public:
    FontSet();

    /// Appends the glyphs of `text`, each from the first font that has it.
    void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs);

    /// The height of the main font's capitals, in ems. Lines are centred on it.
    float CapHeight() const { return _capHeight; }
    /// What to multiply a size by, for `font` to look as large as the main font.
    float ScaleOf(const Font& font) const;

private:
    const Font& Open(size_t index);
    const Font& Choose(char32_t character, const Font* previous);

    std::vector<std::string> _paths;
    std::vector<std::unique_ptr<Font>> _fonts;
    float _capHeight = 0;
};

}  // namespace Engine
