/// Fills its node's rectangle with a sprite, or with plain colour when it has none.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

ENUM(ImageType, Simple, Sliced, Tiled, Filled);
ENUM(FillMethod, Horizontal, Vertical, Radial360);
ENUM(FillOrigin, Left, Right, Bottom, Top);

class Image : public Graphic {
public:
    RECORD_EXTENDS(Image, Graphic);
    FIELD(Ref<Sprite>, sprite);
    FIELD(ImageType, type, ImageType::Simple);
    FIELD(bool, preserveAspect, false);
    /// Multiplies the nine-slice border and the size of tiles. Borders shrink further in a rectangle too small for
    /// them.
    FIELD(float, borderScale, 1.f);
    /// Along an axis, a sprite with a border is a bar that keeps both its ends; any other is cut off.
    FIELD(FillMethod, fillMethod, FillMethod::Horizontal);
    FIELD(FillOrigin, fillOrigin, FillOrigin::Left);
    FIELD(float, fillAmount, 1.f);
    FIELD(bool, clockwise, true);
    /// With this the image runs from `color` at its top to this colour, times `color`'s alpha, at its bottom.
    FIELD(std::optional<Color>, bottomColor);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = std::move(value); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    Tween FillTo(float to, Seconds duration);

    void Populate(Geometry& geometry) override;

private:
    Rect DrawnRect() const;
    void AddPart(Geometry& geometry, const Rect& rect, Vec2 from, Vec2 to) const;
    Vertex VertexAt(const Rect& rect, Vec2 fraction) const;
    void AddTiles(Geometry& geometry, const Rect& rect) const;
    void AddBar(Geometry& geometry, const Rect& rect) const;
    void AddPie(Geometry& geometry, const Rect& rect) const;
    void ApplyGradient(Geometry& geometry, const Rect& rect) const;
};

}  // namespace Engine
