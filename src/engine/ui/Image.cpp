/*
 * Turns a sprite or a plain colour into triangles, anew at each call of Populate. The rectangle to
 * draw is settled first; then one builder for the stretched, nine-slice, tiled, bar or pie shape
 * adds its vertices, and the gradient, if there is one, recolours them last. The plain builders
 * place corners by fractions of the sprite, from 0 to 1 on both axes, so that position and texture
 * coordinate stay in step.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Registry.h"
#include "engine/ui/TweenField.h"

namespace Engine {
namespace {

/// Counter-clockwise from the right, in eighths of a turn.
int OctantOf(FillOrigin origin) {
    // In the order of FillOrigin: Left is 4 eighths, half a turn, and Top is 2, a quarter. The
    // mask keeps the index inside the table.
    constexpr int kOctants[] = {4, 0, 6, 2};
    return kOctants[ToInt(origin) & 3];
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::SetFillAmount(float amount) {
    fillAmount = Clamp01(amount);
}

void Image::SetNativeSize() {
    if (sprite) GetNode()->SetSize(sprite->NativeSize());
}

Tween Image::FillTo(float to, Seconds duration) {
    return TweenField(this, fillAmount, Clamp01(to), duration);
}

void Image::Populate(Geometry& geometry) {
    const Rect rect = DrawnRect();
    // Written as a negated test so that a NaN amount draws nothing too. Empty rectangles must stop
    // here, because the bar and the gradient divide by the rectangle's size.
    if (rect.width <= 0 || rect.height <= 0 || (type == ImageType::Filled && !(fillAmount > 0))) return;
    if (sprite) geometry.texture = sprite->texture.Get();

    if (type == ImageType::Filled) {
        fillMethod == FillMethod::Radial360 ? AddPie(geometry, rect) : AddBar(geometry, rect);
    } else if (type == ImageType::Sliced && sprite && sprite->HasBorder()) {
        sprite->AddSliced(geometry, rect, borderScale, color);
    } else if (type == ImageType::Tiled && sprite) {
        AddTiles(geometry, rect);
    } else {
        AddPart(geometry, rect, Vec2(0), Vec2(1));
    }
    if (bottomColor) ApplyGradient(geometry, rect);
}

Rect Image::DrawnRect() const {
    const Ref<Node> node = GetNode();
    if (!preserveAspect || !sprite) return node->GetRect();
    // A 200 by 100 sprite in a 100 by 100 node has scales 0.5 and 1; the smaller wins, which gives
    // 100 by 50. The corners are measured from the pivot, so the spare room is shared out by it.
    const Vec2 room = node->Size() / sprite->NativeSize();
    const Vec2 size = sprite->NativeSize() * std::min(room.x, room.y);
    return Rect::FromCorners(-size * node->Pivot(), size * (1.f - node->Pivot()));
}

/// The part between two fractions of the sprite, when all of it is stretched over `rect`.
void Image::AddPart(Geometry& geometry, const Rect& rect, Vec2 from, Vec2 to) const {
    const Vertex low = VertexAt(rect, from), high = VertexAt(rect, to);
    geometry.AddRect(low.position, high.position, low.uv, high.uv, low.color);
}

Vertex Image::VertexAt(const Rect& rect, Vec2 fraction) const {
    const Rect outer = sprite ? sprite->Padded(rect, rect.Size() / sprite->NativeSize()) : rect;
    const Vec2 uv = sprite ? glm::mix(sprite->uvMin, sprite->uvMax, fraction) : fraction;
    return {{outer.Min() + outer.Size() * fraction, 0}, uv, color};
}

void Image::AddTiles(Geometry& geometry, const Rect& rect) const {
    constexpr float kMostTilesAcross = 100;
    // The lower bound keeps the loops to about 100 tiles along each axis, even when the sprite is
    // tiny or the scale is 0.
    const Vec2 tile = glm::max(sprite->NativeSize() * borderScale, rect.Size() / kMostTilesAcross);
    const Vec2 count = rect.Size() / tile;
    for (int row = 0; float(row) < count.y; ++row) {
        for (int column = 0; float(column) < count.x; ++column) {
            const Vec2 place(column, row), corner = rect.Min() + place * tile;
            // The last tile of a row or column is cut, not squeezed: with a count of 2.5, column 2
            // shows the left half of the sprite.
            AddPart(geometry, Rect::FromCorners(corner, corner + tile), Vec2(0), glm::min(count - place, Vec2(1)));
        }
    }
}

void Image::AddBar(Geometry& geometry, const Rect& rect) const {
    const int axis = fillMethod == FillMethod::Vertical;
    const bool keepsEnds = sprite && sprite->HasBorder();
    float amount = Clamp01(fillAmount);
    if (keepsEnds) {
        // The bar never gets shorter than its two ends. If they take 20 of a width of 100, a fill
        // of 0.05 is drawn as 0.2.
        const float ends = sprite->InnerBorders()[axis] * sprite->FitBorders(rect.Size(), borderScale);
        amount = std::max(amount, ends / rect.Size()[axis]);
    }

    Vec2 from(0), to(1);
    // Only the far side of the axis is tested, so an origin that belongs to the other axis fills
    // from the left or the bottom.
    if (fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top)) {
        from[axis] = 1 - amount;
    } else {
        to[axis] = amount;
    }
    if (!keepsEnds) return AddPart(geometry, rect, from, to);
    const Rect part = Rect::FromCorners(rect.Min() + rect.Size() * from, rect.Min() + rect.Size() * to);
    sprite->AddSliced(geometry, part, borderScale, color);
}

/// A fan around the centre, with a spoke to each corner and to the middle of each side on the way.
void Image::AddPie(Geometry& geometry, const Rect& rect) const {
    // In eighths of a turn. A fill of 0.3 sweeps 2.4, so the spokes stand at 0, 1, 2 and, held
    // back by the min, 2.4: three triangles.
    const float sweep = Clamp01(fillAmount) * 8;
    geometry.vertices.push_back(VertexAt(rect, Vec2(0.5f)));
    for (uint32_t spoke = 0; float(spoke) < sweep + 1; ++spoke) {
        const float angle = (OctantOf(fillOrigin) + std::min(float(spoke), sweep) * (clockwise ? -1 : 1)) * kPi / 4;
        const Vec2 way(std::cos(angle), std::sin(angle));
        // Dividing by the longer component pushes the spoke from the circle out to the square: at
        // 45 degrees, (0.71, 0.71) becomes (1, 1), the corner.
        geometry.vertices.push_back(VertexAt(rect, 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y))));
        // Vertex 0 is the centre and spoke n is vertex n + 1, which holds only if the geometry was
        // empty on entry.
        if (spoke > 0) geometry.indices.insert(geometry.indices.end(), {0, spoke, spoke + 1});
    }
}

void Image::ApplyGradient(Geometry& geometry, const Rect& rect) const {
    const Color bottom = *bottomColor * Color(1, 1, 1, color.a);
    // The blend goes by height in the whole rectangle, so tiles and slices share one gradient and
    // a partly filled bar shows just its part of it.
    for (Vertex& vertex : geometry.vertices)
        vertex.color = Lerp(bottom, color, (vertex.position.y - rect.y) / rect.height);
}

}  // namespace Engine
