/*
 * Gives each pair of font and glyph one place in a square texture, and queues it for rendering
 * later. When the packer finds no room, all places are dropped and the generation rises, so
 * whoever keeps entries must compare generations and place its glyphs again.
 */
#include "engine/text/GlyphAtlas.h"

namespace Engine {

GlyphAtlas::Entry GlyphAtlas::Place(const Font& font, uint32_t glyph) {
    if (const auto known = _entries.find({&font, glyph}); known != _entries.end()) return known->second;

    Entry entry{&font, glyph, font.MeasureField(glyph)};
    // A blank takes no room and is never queued, but is still remembered, so it is measured once.
    if (entry.box.width > 0) {
        stbrp_rect place{};
        place.w = entry.box.width;
        place.h = entry.box.height;
        if (!stbrp_pack_rects(&_packer, &place, 1)) {
            // This also voids places handed out moments ago for the same text.
            StartOver();
            stbrp_pack_rects(&_packer, &place, 1);
        }
        entry.x = place.x;
        entry.y = place.y;
        _unrendered.push_back(entry);
    }
    return _entries[{&font, glyph}] = entry;
}

void GlyphAtlas::RenderAllAgain() {
    _unrendered.clear();
    for (const auto& [key, entry] : _entries) {
        if (entry.box.width > 0) _unrendered.push_back(entry);
    }
}

void GlyphAtlas::StartOver() {
    _entries.clear();
    _unrendered.clear();
    // The packer keeps pointers into _packerNodes, so that vector must not be resized.
    stbrp_init_target(&_packer, kSide, kSide, _packerNodes.data(), kSide);
    ++_generation;
}

}  // namespace Engine
