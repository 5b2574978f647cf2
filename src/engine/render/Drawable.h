/// The base of every component that the renderer looks at while it walks the scene. The role says which class it is.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class Drawable : public Component {
public:
    enum class Role { Canvas, Group, Mask, Graphic, Effect, Mesh, DepthShade, Camera };

    explicit Drawable(Role role) : _role(role) {}
    Drawable* AsDrawable() final { return this; }
    Role GetRole() const { return _role; }

private:
    Role _role;
};

/// The component if it is a drawable that is switched on.
inline Drawable* RunningDrawable(const Ref<Component>& component) {
    return component && component.Get()->IsActiveAndEnabled() ? component.Get()->AsDrawable() : nullptr;
}

}  // namespace Engine
