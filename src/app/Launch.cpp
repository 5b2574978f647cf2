/*
 * Checks the loaded template before instantiating it, so a failed load ends in an exception, not a
 * null dereference.
 */
#include "app/Launch.h"

#include "engine/scene/Template.h"

namespace Skyburst {

void Launch() {
    const auto scene = Engine::Assets::Load<Engine::Template>("Scenes/Launch.prefab");
    if (!scene) throw std::runtime_error("the game's assets are missing or damaged");
    scene->Instantiate();
}

}  // namespace Skyburst
