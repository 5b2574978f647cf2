/// The one texture that holds the distance fields of the glyphs in use. A glyph gets its place when a text first needs
/// it and its pixels only when a frame is really drawn. A full atlas starts over under a new generation number.
#pragma once

#include <stb_rect_pack.h>

#include "engine/text/Font.h"

namespace Engine {

class GlyphAtlas {
public:
    static constexpr int kSide = 2048;

    struct Entry {
        const Font* font = nullptr;
        uint32_t glyph = 0;
        Font::FieldBox box;
        int x = 0, y = 0;  ///< top left in the atlas
    };

    GlyphAtlas() { StartOver(); }

    Entry Place(const Font& font, uint32_t glyph);
    /// Entries of an earlier generation are void.
    int Generation() const { return _generation; }
    /// The glyphs placed since the last call, whose pixels are still to be rendered.
    std::vector<Entry> TakeUnrendered() { return std::exchange(_unrendered, {}); }
    /// For a new texture, which has none of the pixels.
    void RenderAllAgain();

private:
    void StartOver();

    std::map<std::pair<const Font*, uint32_t>, Entry> _entries;
    std::vector<Entry> _unrendered;
    stbrp_context _packer{};
    std::vector<stbrp_node> _packerNodes{kSide};
    int _generation = 0;
};

}  // namespace Engine
