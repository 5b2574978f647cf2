/*
 * Turns a pointer click into onClick, provided the button is interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

}  // namespace Engine
