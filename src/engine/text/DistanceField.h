/// Turns an anti-aliased shape into a signed distance field. FreeType has a renderer for this, but at 3 ms a glyph it
/// makes the first frame of a dialog stutter; this one visits only the pixels near the shape's edge.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Replaces rows of coverage (0 to 255), which have an empty margin of `spread` pixels, by distances: 128 on the edge,
/// 0 at `spread` pixels outside and 255 as far inside.
void CoverageToDistance(std::vector<uint8_t>& pixels, int width, int spread);

}  // namespace Engine
