/// A region of a texture with its size on the canvas and its nine-slice border, and the atlas that names such regions.
/// `Assets` loads a sprite from "Atlas/Name.spriteAtlas:sprite" or from the path of a whole picture.
#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite : public Asset {
public:
    /// The whole picture, one canvas unit a pixel.
    explicit Sprite(Ref<Texture> picture);

    std::string name;
    Ref<Texture> texture;
    Vec2 uvMin{0, 1}, uvMax{1, 0};  ///< texture coordinates of the bottom left and the top right corner
    Vec2 size;                      ///< in canvas units, like the next two
    Vec4 border;                    ///< left, bottom, right, top
    Vec4 pad;                       ///< the margin of `size` that is drawn outside the node's rectangle

    Vec2 NativeSize() const { return size - Vec2(pad.x + pad.z, pad.y + pad.w); }
    bool HasBorder() const { return border != Vec4(0); }
    /// `rect` with the margin around it, at `scale` times its own width.
    Rect Padded(const Rect& rect, Vec2 scale) const;

    /// How much of the rectangle's width and height the borders take.
    Vec2 InnerBorders() const { return Vec2(border.x + border.z, border.y + border.w) - (size - NativeSize()); }
    /// `scale`, or less if the borders need it to fit in `room`. Both axes shrink alike, which keeps corners round.
    float FitBorders(Vec2 room, float scale) const;
    /// An axis without a border is stretched.
    void AddSliced(Geometry& geometry, const Rect& rect, float borderScale, Color32 color) const;
};

class SpriteAtlas : public Asset {
public:
    explicit SpriteAtlas(std::map<std::string, Ref<Sprite>, std::less<>> sprites) : _sprites(std::move(sprites)) {}

    /// Empty when the atlas has no such sprite.
    Ref<Sprite> GetSprite(std::string_view name) const;
    Ref<Asset> Piece(const std::string& name) override { return GetSprite(name); }

private:
    std::map<std::string, Ref<Sprite>, std::less<>> _sprites;
};

}  // namespace Engine
