/// One font file. It shapes runs of text into glyphs and renders a glyph as a signed distance field, from which text of
/// any size, with any outline, is drawn. All measures are in ems.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace Engine {

class Font;

struct ShapedGlyph {
    const Font* font = nullptr;
    uint32_t id = 0;       ///< 0 is the font's sign for a character it lacks
    uint32_t cluster = 0;  ///< index of the first character that the glyph stands for
    float advance = 0;
    Vec2 offset;
};

class Font {
public:
    static constexpr int kFieldEm = 72;      ///< pixels of a distance field to an em
    static constexpr int kFieldSpread = 12;  ///< how far from the edge a field reaches, in its pixels

    /// A box of field pixels relative to the glyph's origin, y up.
    struct FieldBox {
        int left = 0, top = 0, width = 0, height = 0;
    };

    /// Throws when the file is not a font.
    explicit Font(Ref<TextAsset> file);

    bool Has(char32_t character) const;
    float CapHeight() const;
    std::string_view Family() const;

    /// Appends the glyphs of `text[first, first + count)`; the rest of `text` is context.
    void Shape(std::u32string_view text, size_t first, size_t count, const char* language,
               std::vector<ShapedGlyph>& glyphs) const;

    /// Where the glyph's field lies; empty for a blank. Cheap: nothing is rendered.
    FieldBox MeasureField(uint32_t glyph) const;
    /// Fills `box.width * box.height` bytes, top row first: 128 on the edge, more inside.
    void RenderField(uint32_t glyph, const FieldBox& box, std::vector<uint8_t>& pixels) const;

private:
    struct Release {
        void operator()(FT_LibraryRec_*) const;
        void operator()(hb_font_t*) const;
        void operator()(hb_buffer_t*) const;
    };

    Ref<TextAsset> _file;
    std::unique_ptr<FT_LibraryRec_, Release> _library;
    FT_FaceRec_* _face = nullptr;  // owned by the library
    std::unique_ptr<hb_font_t, Release> _shaper;
    std::unique_ptr<hb_buffer_t, Release> _buffer;
    float _emsPerUnit = 0;
};

}  // namespace Engine
