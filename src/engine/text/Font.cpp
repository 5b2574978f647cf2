/*
 * Opens one font in two libraries: HarfBuzz finds, measures and shapes glyphs, and FreeType draws
 * them. Shape appends positioned glyphs in ems; MeasureField then gives the pixel box of a glyph's
 * distance field, and RenderField fills a box of that size. The `const` methods still share state,
 * namely the shaping buffer and FreeType's single glyph slot, so calls on one font must not
 * overlap.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include "engine/text/DistanceField.h"

namespace Engine {

void Font::Release::operator()(FT_LibraryRec_* library) const {
    // Also frees the faces opened from the library, so `_face` needs no release of its own.
    FT_Done_FreeType(library);
}
void Font::Release::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}
void Font::Release::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

Font::Font(Ref<TextAsset> file) : _file(std::move(file)), _buffer(hb_buffer_create()) {
    // Both libraries read these bytes in place, so `_file` has to be held, with its text
    // unchanged, as long as the font lives.
    const std::string& bytes = _file->text;
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the face is opened, so that the throw below still frees it.
    _library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), FT_Long(bytes.size()), 0, &_face))
        throw std::runtime_error(_file->Path() + " is not a font");
    FT_Set_Pixel_Sizes(_face, 0, kFieldEm);
    // HarfBuzz measures in font units by default. At 1000 units per em, an advance of 500 becomes
    // 0.5 em.
    _emsPerUnit = 1.f / _face->units_per_EM;

    hb_blob_t* blob = hb_blob_create(bytes.data(), unsigned(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    _shaper.reset(hb_font_create(face));
    // The font keeps its own reference to the face, and the face to the blob, so only the local
    // ones are dropped.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper.get(), character, &glyph);
}

std::string_view Font::Family() const {
    return _face->family_name ? _face->family_name : "";
}

float Font::CapHeight() const {
    constexpr float kUsual = 0.71f;
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    // Takes the top of an "H" above the baseline: 700 of 1000 units give 0.7. A font without a
    // measurable "H" gets the usual ratio.
    const bool known = hb_font_get_nominal_glyph(_shaper.get(), 'H', &glyph) &&
                       hb_font_get_glyph_extents(_shaper.get(), glyph, &extents);
    return known ? extents.y_bearing * _emsPerUnit : kUsual;
}

void Font::Shape(std::u32string_view text, size_t first, size_t count, const char* language,
                 std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = _buffer.get();
    hb_buffer_clear_contents(buffer);
    // Passes the whole text with the range to shape, so that HarfBuzz can see the neighbouring
    // characters. Clusters are therefore indices into `text`, not into the range.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(first),
                        int(count));
    hb_buffer_set_language(buffer, hb_language_from_string(language, -1));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is still unset, such as the script, so it has to follow the two calls
    // above.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper.get(), buffer, nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, places[i].x_advance * _emsPerUnit,
                          Vec2(places[i].x_offset, places[i].y_offset) * _emsPerUnit});
    }
}

Font::FieldBox Font::MeasureField(uint32_t glyph) const {
    // A blank glyph, such as a space, and one that fails to load both get an empty box, for which
    // RenderField draws nothing.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING) || _face->glyph->outline.n_points == 0) return {};
    const FT_GlyphSlot slot = _face->glyph;
    // Widens the bitmap's box by the spread on every side: with a spread of 8, a shape 20 pixels
    // wide takes 36.
    return {slot->bitmap_left - kFieldSpread, slot->bitmap_top + kFieldSpread,
            int(slot->bitmap.width) + 2 * kFieldSpread, int(slot->bitmap.rows) + 2 * kFieldSpread};
}

void Font::RenderField(uint32_t glyph, const FieldBox& box, std::vector<uint8_t>& pixels) const {
    pixels.assign(size_t(box.width) * box.height, 0);
    if (box.width == 0 || FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return;
    const FT_Bitmap& shape = _face->glyph->bitmap;
    // The limits keep the shape inside the box and its margin empty, which CoverageToDistance
    // relies on. Source rows are `pitch` bytes apart, which can be more than their width.
    for (int row = 0; row < std::min<int>(box.height - 2 * kFieldSpread, shape.rows); ++row) {
        std::copy_n(shape.buffer + row * shape.pitch, std::min<int>(box.width - 2 * kFieldSpread, shape.width),
                    pixels.begin() + (row + kFieldSpread) * box.width + kFieldSpread);
    }
    CoverageToDistance(pixels, box.width, kFieldSpread);
}

}  // namespace Engine
