/// Shapes a text once and arranges it in a box as often as needed: wrapped, shrunk until it fits, and aligned.
/// Positions are in the box's units with y up from its bottom left. Buffers are kept, so a counter allocates nothing.
#pragma once

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Engine {

struct TextBox {
    Vec2 size;  ///< an axis of 0 or less sets no limit
    float fontSize = 0;
    float minSize = 0;
    float lineSpacing = 1;
    Vec2 alignment;  ///< 0 left or bottom, 1 right or top
    bool wrap = true;

    bool operator==(const TextBox&) const = default;
};

class TextLayout {
public:
    struct Glyph {
        const Font* font = nullptr;
        uint32_t id = 0;
        uint32_t character = 0;
        Vec2 origin;
        float em = 0;
        std::optional<Color> color;
    };

    void SetText(std::string_view utf8, bool withTags);

    /// The size of the text at `box.fontSize`, wrapped to the box's width.
    Vec2 Measure(const TextBox& box);
    void Arrange(const TextBox& box);

    std::span<const Glyph> Glyphs() const { return _placed; }
    float FittedSize() const { return _fittedSize; }
    size_t LineCount() const { return _lineCount; }
    bool Overflows() const { return _overflows; }
    bool HasMissingGlyphs() const;
    /// The middle of a caret standing before character `index`; past the last one, at the end of the text.
    Vec2 Caret(size_t index) const;

private:
    struct Line {
        size_t first = 0, end = 0;
        float width = 0, height = 0;
    };
    struct Extent {
        Vec2 size;
        bool splitsWord = false;
    };

    Extent BreakLines(const TextBox& box, float fontSize);
    size_t FindLineEnd(size_t first, float width, const TextBox& box, float fontSize, bool& splitsWord) const;
    Line MeasureLine(size_t first, size_t end, const TextBox& box, float fontSize) const;
    void PlaceLines(const TextBox& box, float height);
    float SizeOf(const ShapedGlyph& glyph, const TextBox& box, float fontSize) const;
    bool IsBlank(const ShapedGlyph& glyph) const { return _text.characters[glyph.cluster] <= U' '; }

    RichText _text;
    std::vector<ShapedGlyph> _shaped;
    std::vector<Line> _lines;
    std::vector<Glyph> _placed;
    Vec2 _end;
    float _capHeight = 0;
    float _fittedSize = 0;
    size_t _lineCount = 0;
    bool _overflows = false;
};

}  // namespace Engine
