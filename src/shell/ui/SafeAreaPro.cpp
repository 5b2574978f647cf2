/*
 * Divides the safe area's pixels by the screen size to get anchors: a safe top at 2280 of 2400
 * becomes 0.95.
 */
#include "shell/ui/SafeAreaPro.h"

#include "engine/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(SafeAreaPro);

void SafeAreaPro::Awake() {
    const Rect safe = Screen::SafeArea();
    GetNode()->SetAnchors(IgnoreBottom ? Vec2(0) : safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
}

}  // namespace Shell
