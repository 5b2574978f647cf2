/// Sits on every balloon's 3D node and leads from it back to the game piece that it shows, so that a ray that hits the
/// node finds the piece. It does not keep the piece alive.
#pragma once

#include "engine/scene/Component.h"

namespace Shell {

class Balloon3D : public Engine::Component {
public:
    Engine::Weak<Engine::Object> Target;

    /// The piece, if there is one of that type.
    template <class T>
    Engine::Ref<T> TargetAs() const {
        return Target.Lock().As<T>();
    }
};

}  // namespace Shell
