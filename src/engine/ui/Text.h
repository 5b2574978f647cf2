/// Draws a text in its node's rectangle, sharp at any scale. It wraps, then shrinks towards `minSize` until it fits,
/// and understands `<size=N>` and `<color=#rrggbb>`. It is laid out again only when something about it has changed.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

ENUM(TextAlign, Left, Center, Right);
ENUM(TextVAlign, Top, Middle, Bottom);

class Text : public Graphic {
public:
    RECORD_EXTENDS(Text, Graphic);
    FIELD(std::string, text);
    FIELD(float, fontSize, 48.f);
    FIELD(float, minSize, 30.f);
    FIELD(TextAlign, align, TextAlign::Center);
    FIELD(TextVAlign, valign, TextVAlign::Middle);
    FIELD(bool, wrap, true);
    FIELD(bool, richText, true);
    FIELD(float, lineSpacing, 1.f);
    FIELD(Color, outlineColor, kClear);      ///< clear: no outline
    FIELD(float, outline, 0.085f);           ///< in ems, up to 0.14
    FIELD(std::optional<Color>, dropColor);  ///< default: the outline's
    FIELD(float, drop, 0.06f);               ///< in ems, downwards

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    void SetOutlineColor(Color value) { outlineColor = value; }
    void SetShadowColor(Color value) { dropColor = value; }

    /// The size at `fontSize` when wrapped to `width`; 0 sets no limit.
    Vec2 PreferredSize(float width = 0);
    /// The font size after shrinking.
    float FittedSize();
    size_t LineCount();
    /// The middle of a caret before character `index` (not byte), in the node's space.
    Vec2 CaretPosition(size_t index);

    bool HasMissingGlyphs();
    /// True when it does not fit its rectangle even at `minSize`.
    bool Overflows();

    void Populate(Geometry& geometry) override;

private:
    /// All that the quads depend on, beside the layout.
    struct Paint {
        Color32 color, outlineColor, dropColor;
        float outline = 0, drop = 0;
        Vec2 origin;
        int atlasGeneration = 0;

        bool operator==(const Paint&) const = default;
    };

    TextBox BoxOf(Vec2 size) const;
    TextLayout& Shaped();
    TextLayout& Arranged();
    void BuildQuads(const Paint& paint);

    TextLayout _layout;
    std::string _shapedText;
    bool _shapedRich = false;
    std::optional<TextBox> _arrangedIn, _measuredIn;
    Vec2 _measured;
    std::optional<Paint> _painted;
    Geometry _quads;
};

}  // namespace Engine
