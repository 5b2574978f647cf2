/*
 * Lays out and paints a text through a chain of caches, each redone only when its inputs differ.
 * Shaped() hands changed text to the layout, Arranged() fits it to the node's present rectangle,
 * and BuildQuads() turns the glyphs into quads. A stage that is redone clears the key of the next,
 * so a method must go through Shaped() or Arranged() before it compares a later key.
 */
#include "engine/ui/Text.h"

#include "engine/base/Single.h"
#include "engine/scene/Registry.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float kThickestOutline = 0.14f;  // the distance field ends a little beyond it

/// Adds the glyph, grown by `grow` ems on every side.
void AddGlyph(Geometry& quads, const TextLayout::Glyph& glyph, Vec2 origin, float grow, Color32 color) {
    constexpr float kEdge = 128.f / 255, kRoomToSmooth = 4;
    const GlyphAtlas::Entry entry = Single<GlyphAtlas>().Place(*glyph.font, glyph.id);
    if (entry.box.width == 0) return;

    // The quad leaves out the part of the field that this layer does not reach.
    const float reach = grow * Font::kFieldEm;
    // Leaves four texels beyond the reach for smoothing, and cuts off at least half a texel. With
    // a spread of 16 and a reach of 4, say, 8 texels go from every side.
    const float trim = std::max(Font::kFieldSpread - reach - kRoomToSmooth, 0.5f);
    const Vec2 size = Vec2(entry.box.width, entry.box.height) - 2 * trim;
    const Vec2 corner = Vec2(entry.box.left, entry.box.top - entry.box.height) + trim;
    // Rows of the atlas run downwards while y runs upwards here, so the quad's lower corner takes
    // the larger texel row.
    const Vec2 texel(entry.x + trim, entry.y + entry.box.height - trim);
    const float scale = glyph.em / Font::kFieldEm, side = GlyphAtlas::kSide;
    origin += glyph.origin;
    // The threshold sinks as the layer grows. Without reach it is 128/255, about 0.502; a reach of
    // a quarter of the spread takes off 0.125 and leaves 0.377.
    quads.AddRect(origin + corner * scale, origin + (corner + size) * scale, texel / side,
                  (texel + Vec2(size.x, -size.y)) / side, color, kEdge - reach / (2 * Font::kFieldSpread));
}

}  // namespace

REGISTER_COMPONENT(Text);

Vec2 Text::PreferredSize(float width) {
    const TextBox box = BoxOf({width, 0});
    TextLayout& layout = Shaped();
    // Shaped() has to run before this test, because new text empties _measuredIn.
    if (_measuredIn != box) _measured = layout.Measure(box);
    _measuredIn = box;
    return _measured;
}

float Text::FittedSize() {
    return Arranged().FittedSize();
}
size_t Text::LineCount() {
    return Arranged().LineCount();
}
Vec2 Text::CaretPosition(size_t index) {
    return GetNode()->GetRect().Min() + Arranged().Caret(index);
}
bool Text::HasMissingGlyphs() {
    return Shaped().HasMissingGlyphs();
}
bool Text::Overflows() {
    return Arranged().Overflows();
}

void Text::Populate(Geometry& geometry) {
    // Comes first because a new arrangement resets _painted, which is compared below.
    Arranged();
    const Color fade(1, 1, 1, color.a);
    const Paint paint{color,
                      outlineColor * fade,
                      dropColor.value_or(outlineColor) * fade,
                      outlineColor.a > 0 ? std::clamp(outline, 0.f, kThickestOutline) : 0,
                      drop,
                      GetNode()->GetRect().Min(),
                      Single<GlyphAtlas>().Generation()};
    if (_painted != paint) BuildQuads(paint);
    geometry.vertices = _quads.vertices;
    geometry.indices = _quads.indices;
    geometry.glyphs = true;
}

TextBox Text::BoxOf(Vec2 size) const {
    // The alignment becomes fractions measured from the lower left: Left with Top gives (0, 1),
    // Right with Bottom gives (1, 0).
    return {size, fontSize, minSize, lineSpacing, Vec2(ToInt(align), 2 - ToInt(valign)) / 2.f, wrap};
}

TextLayout& Text::Shaped() {
    if (text != _shapedText || richText != _shapedRich) {
        _arrangedIn = _measuredIn = std::nullopt;
        _layout.SetText(text, richText);
        _shapedText = text;
        _shapedRich = richText;
    }
    return _layout;
}

TextLayout& Text::Arranged() {
    const TextBox box = BoxOf(GetNode()->Size());
    TextLayout& layout = Shaped();
    if (_arrangedIn != box) {
        layout.Arrange(box);
        _arrangedIn = box;
        _painted.reset();
    }
    return layout;
}

/// Layer by layer, so that no letter's outline covers its neighbour.
void Text::BuildQuads(const Paint& paint) {
    _quads.Clear();
    const auto glyphs = _layout.Glyphs();
    if (paint.dropColor.a > 0 && paint.drop != 0) {
        for (const auto& glyph : glyphs)
            AddGlyph(_quads, glyph, paint.origin - Vec2(0, paint.drop * glyph.em), paint.outline, paint.dropColor);
    }
    if (paint.outline > 0) {
        for (const auto& glyph : glyphs) AddGlyph(_quads, glyph, paint.origin, paint.outline, paint.outlineColor);
    }
    // A glyph's own colour replaces the text's colour but is still faded by the text's alpha.
    for (const auto& glyph : glyphs)
        AddGlyph(_quads, glyph, paint.origin, 0, glyph.color ? *glyph.color * Color(1, 1, 1, color.a) : color);
    _painted = paint;
}

}  // namespace Engine
