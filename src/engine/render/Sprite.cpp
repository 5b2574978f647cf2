/*
 * Turns a sprite into geometry whose borders keep their proportions while the middle stretches to
 * fill a rectangle. AddSliced picks a scale for each axis, grows the rectangle by the padding,
 * cuts it at the borders and appends a four by four grid of vertices. Sprites are made from a
 * whole texture or looked up by name in an atlas.
 */
#include "engine/render/Sprite.h"

namespace Engine {

Sprite::Sprite(Ref<Texture> picture) : name(picture->Path()), texture(std::move(picture)), size(texture->Size()) {}

Rect Sprite::Padded(const Rect& rect, Vec2 scale) const {
    return Rect::FromCorners(rect.Min() - Vec2(pad.x, pad.y) * scale, rect.Max() + Vec2(pad.z, pad.w) * scale);
}

float Sprite::FitBorders(Vec2 room, float scale) const {
    const Vec2 needed = InnerBorders();
    for (int axis : {0, 1}) {
        // Inner borders of 60 in a room of 40 lower a scale of 1 to 40 / 60, about 0.67.
        if (needed[axis] > 0) scale = std::min(scale, room[axis] / needed[axis]);
    }
    return scale;
}

void Sprite::AddSliced(Geometry& geometry, const Rect& rect, float borderScale, Color32 color) const {
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    Vec2 scale = rect.Size() / NativeSize();
    for (int axis : {0, 1}) {
        if (InnerBorders()[axis] > 0) scale[axis] = FitBorders(rect.Size(), borderScale);
    }

    const Rect outer = Padded(rect, scale);
    const Vec2 uvPerUnit = (uvMax - uvMin) / size;
    const Vec2 cuts[] = {outer.Min(), outer.Min() + low * scale, outer.Max() - high * scale, outer.Max()};
    const Vec2 uvs[] = {uvMin, uvMin + low * uvPerUnit, uvMax - high * uvPerUnit, uvMax};
    const auto first = uint32_t(geometry.vertices.size());
    for (uint32_t row = 0; row < 4; ++row) {
        for (uint32_t column = 0; column < 4; ++column) {
            geometry.vertices.push_back({{cuts[column].x, cuts[row].y, 0}, {uvs[column].x, uvs[row].y}, color});
            // A side without a border makes two cuts coincide; that empty strip gets vertices but
            // no indices. The grid stays complete because corner - 5 and corner - 4 reach back a
            // whole row.
            if (row == 0 || column == 0 || cuts[column].x <= cuts[column - 1].x || cuts[row].y <= cuts[row - 1].y)
                continue;
            const uint32_t corner = first + row * 4 + column;
            geometry.AddQuadIndices(corner - 5, corner - 1, corner, corner - 4);
        }
    }
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto known = _sprites.find(name);
    return known == _sprites.end() ? nullptr : known->second;
}

}  // namespace Engine
