/*
 * SetText parses and shapes a text once; Measure and Arrange then only break the shaped glyphs
 * into lines at some font size. Arrange tries smaller sizes until the text fits, and PlaceLines
 * turns the last attempt into positions. Both entry points overwrite _lines, but placed glyphs,
 * fitted size and caret data change only in Arrange, so it has to run after SetText before those
 * are read.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Single.h"
#include "engine/text/FontSet.h"

namespace Engine {
namespace {

constexpr float kLinePitch = 1.18f;  // ems from one baseline to the next
constexpr float kShrinkStep = 0.96f;
constexpr float kSlack = 0.5f;  // a box sized from a measurement must hold the text despite rounding

float Limit(float side) {
    // Infinity lets every comparison with an unlimited side pass without a special case.
    return side > 0 ? side + kSlack : INFINITY;
}
float Gap(float lineHeight, const TextBox& box) {
    // What a line adds beyond its own height. At size 40 and spacing 1 that is 40 * 0.18 = 7.2; a
    // small spacing makes it negative and draws the lines together.
    return lineHeight * (kLinePitch * box.lineSpacing - 1);
}

}  // namespace

void TextLayout::SetText(std::string_view utf8, bool withTags) {
    _text.Parse(utf8, withTags);
    _shaped.clear();
    if (_text.characters.empty()) return;
    FontSet& fonts = Single<FontSet>();
    fonts.Shape(_text.characters, _shaped);
    _capHeight = fonts.CapHeight();
    for (ShapedGlyph& glyph : _shaped) {
        // The font's scale goes into the advance here, once, so later steps multiply it by the
        // size alone. Control characters such as a newline take no width.
        glyph.advance *= _text.characters[glyph.cluster] < U' ' ? 0 : fonts.ScaleOf(*glyph.font);
    }
}

Vec2 TextLayout::Measure(const TextBox& box) {
    return BreakLines(box, box.fontSize).size;
}

void TextLayout::Arrange(const TextBox& box) {
    // Keeps the lower bound between 1 and the font size, so a minimum above the font size just
    // means no shrinking.
    const float smallest = std::clamp(box.minSize, 1.f, std::max(box.fontSize, 1.f));
    for (_fittedSize = box.fontSize;; _fittedSize = std::max(smallest, _fittedSize * kShrinkStep)) {
        const Extent extent = BreakLines(box, _fittedSize);
        _overflows = extent.size.x > Limit(box.size.x) || extent.size.y > Limit(box.size.y);
        // A split word counts as a misfit, so the text shrinks before a word is broken. At the
        // smallest size it is placed whatever the outcome, which also ends the loop: from 40 the
        // sizes run 40, 38.4, 36.9 and so on.
        if (_fittedSize <= smallest || !(_overflows || extent.splitsWord)) return PlaceLines(box, extent.size.y);
    }
}

bool TextLayout::HasMissingGlyphs() const {
    return std::ranges::any_of(_shaped, [&](const ShapedGlyph& glyph) { return glyph.id == 0 && !IsBlank(glyph); });
}

Vec2 TextLayout::Caret(size_t index) const {
    const auto next = std::ranges::find_if(_placed, [&](const Glyph& glyph) { return glyph.character >= index; });
    return next == _placed.end() ? _end : next->origin + Vec2(0, _capHeight * _fittedSize / 2);
}

TextLayout::Extent TextLayout::BreakLines(const TextBox& box, float fontSize) {
    const float width = box.wrap ? Limit(box.size.x) : INFINITY;
    Extent extent;
    _lines.clear();
    for (size_t first = 0; first < _shaped.size();) {
        const Line line =
            MeasureLine(first, FindLineEnd(first, width, box, fontSize, extent.splitsWord), box, fontSize);
        extent.size.x = std::max(extent.size.x, line.width);
        extent.size.y += line.height + (_lines.empty() ? 0 : Gap(line.height, box));
        _lines.push_back(line);
        // FindLineEnd returns an index past `first` while glyphs remain, so this always advances.
        first = line.end;
    }
    return extent;
}

// Ends a line at the last allowed break before the overflow, or within the word if there is none.
// With glyphs 10 wide and a width of 30, "ab cd" overflows at c and ends at 3, where the word
// starts. "abcd" also ends at 3, but sets splitsWord.
size_t TextLayout::FindLineEnd(size_t first, float width, const TextBox& box, float fontSize, bool& splitsWord) const {
    size_t wordStart = first, clusterStart = first;
    float x = 0;
    for (size_t i = first; i < _shaped.size(); ++i) {
        const ShapedGlyph& glyph = _shaped[i];
        // Breaks are looked up only where the cluster changes, so glyphs shaped from the same
        // characters stay on one line.
        if (i > first && glyph.cluster != _shaped[i - 1].cluster) {
            const RichText::Break before = _text.breaksAfter[glyph.cluster - 1];
            if (before == RichText::Break::Forced) return i;
            if (before == RichText::Break::Allowed) wordStart = i;
            clusterStart = i;
        }
        x += glyph.advance * SizeOf(glyph, box, fontSize);
        // Blanks may hang over the edge, and the first cluster stays even if it is too wide, or
        // the line would be empty.
        if (x <= width || IsBlank(glyph) || clusterStart == first) continue;
        if (wordStart > first) return wordStart;
        splitsWord = true;
        return clusterStart;
    }
    return _shaped.size();
}

TextLayout::Line TextLayout::MeasureLine(size_t first, size_t end, const TextBox& box, float fontSize) const {
    Line line{first, end};
    float x = 0;
    for (size_t i = first; i < end; ++i) {
        const float size = SizeOf(_shaped[i], box, fontSize);
        x += _shaped[i].advance * size;
        line.height = std::max(line.height, size);
        // Trailing blanks are left out of the width, so they do not shift aligned text. They still
        // count for the height.
        if (!IsBlank(_shaped[i])) line.width = x;
    }
    return line;
}

void TextLayout::PlaceLines(const TextBox& box, float height) {
    _placed.clear();
    _lineCount = _lines.size();
    // The caret for an empty text, as if one line of the fitted size stood there.
    _end = (box.size - Vec2(0, _fittedSize)) * box.alignment + Vec2(0, _fittedSize / 2);
    // The top edge of the text. In a box 100 high, a text 40 high starts at 40, 70 or 100 for an
    // alignment of 0, 0.5 or 1.
    float top = (box.size.y - height) * box.alignment.y + height;
    for (const Line& line : _lines) {
        // Must mirror the sum in BreakLines, or the lines would not fill the height they were
        // aligned by.
        if (line.first > 0) top -= Gap(line.height, box);
        const float middle = top - line.height / 2;
        Vec2 pen((box.size.x - line.width) * box.alignment.x, middle - _capHeight * line.height / 2);
        for (const ShapedGlyph& glyph : std::span(_shaped).subspan(line.first, line.end - line.first)) {
            const float size = SizeOf(glyph, box, _fittedSize);
            // Offsets and the drawn size still need the font's scale; the advance below already
            // contains it.
            const float em = size * Single<FontSet>().ScaleOf(*glyph.font);
            if (_text.characters[glyph.cluster] >= U' ') {
                _placed.push_back({glyph.font, glyph.id, glyph.cluster, pen + glyph.offset * em, em,
                                   _text.styles[glyph.cluster].color});
            }
            pen.x += glyph.advance * size;
        }
        _end = {pen.x, middle};
        top -= line.height;
    }
}

float TextLayout::SizeOf(const ShapedGlyph& glyph, const TextBox& box, float fontSize) const {
    const float tagged = _text.styles[glyph.cluster].size;
    // A tagged size shrinks in step with the rest: 60 in a box of font size 40, fitted at 20,
    // becomes 30.
    return tagged > 0 && box.fontSize > 0 ? tagged * fontSize / box.fontSize : fontSize;
}

}  // namespace Engine
