/// Anything drawn as textured triangles: images, texts, particles, trails. Under a canvas it is drawn in tree order;
/// anywhere else it is part of the 3D scene. It is asked for its shape every frame, so fields may be set directly.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace Engine {

class Graphic : public Drawable {
public:
    RECORD(Graphic);
    FIELD(Color, color, kWhite);
    FIELD(bool, raycastTarget, false);  ///< its rectangle stops the pointer
    FIELD(Ref<Material>, material);
    FIELD(bool, additive, false);
    FIELD(bool, gray, false);
    /// In the 3D scene only. Below 0: behind all meshes; 0: among them by depth; above 0: in front of them.
    FIELD(int, sortingOrder, 0);

    Graphic() : Drawable(Role::Graphic) {}

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetMaterial(Ref<Material> value) { material = std::move(value); }

    Tween ColorTo(Color to, Seconds duration);
    Tween FadeTo(float to, Seconds duration);

    /// Adds its triangles, already tinted by `color`, to the empty `geometry`. Not called while `color` is clear.
    virtual void Populate(Geometry& geometry) = 0;
};

/// Reworks the triangles of the graphics on its node.
class GeometryEffect : public Drawable {
public:
    GeometryEffect() : Drawable(Role::Effect) {}

    virtual void Modify(Geometry& geometry) = 0;
};

}  // namespace Engine
