/*
 * Sets the anchors of its node from the safe area, as fractions of the screen.
 */
#include "core/ui/SafeAreaBottom.h"

#include "engine/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace VFramework::Core {

REGISTER_COMPONENT(SafeAreaBottom);

void SafeAreaBottom::Awake() {
    const Vec2 min = Screen::SafeArea().Min() / Screen::Size();
    const Vec2 max = Screen::SafeArea().Max() / Screen::Size();
    // With min.y 0.05 and max.y 0.9, the anchors run from 0.05 to 0.95.
    GetNode()->SetAnchors({min.x, (1 - max.y) * 0.5f}, {max.x, 1 - min.y});
}

}  // namespace VFramework::Core
