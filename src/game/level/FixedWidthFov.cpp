/*
 * Sets the camera's vertical field of view once at start, so that the horizontal angle equals
 * widthFov whatever the screen's proportions.
 */
#include "game/level/FixedWidthFov.h"

#include "engine/App.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace HotFix {

REGISTER_COMPONENT(FixedWidthFov);

void FixedWidthFov::Start() {
    const auto camera = GetComponent<Engine::Camera>();
    if (!camera) return;
    const Engine::Vec2 screen = Engine::Screen::Size();
    const float aspect = screen.x / screen.y;
    // The half-angle's tangent scales with the screen side, not the angle itself: widthFov 60 at
    // aspect 0.5 gives 0.577 / 0.5 = 1.155, about 98 degrees.
    camera->fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(widthFov) / 2) / aspect));
}

}  // namespace HotFix
