#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

const Color kPressedTint{0.85f, 0.85f, 0.85f, 1};

}  // namespace

bool Selectable::IsInteractable() const {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const auto group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    const auto graphic = GetComponent<Graphic>();
    if (!graphic || transition == Transition::None || !IsInteractable()) return;
    _colorBeforePress = graphic->color;
    graphic->color *= kPressedTint;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    const auto before = std::exchange(_colorBeforePress, std::nullopt);
    const auto graphic = GetComponent<Graphic>();
    // A colour that was set during the press stays.
    if (before && graphic && graphic->color == *before * kPressedTint) graphic->color = *before;
}

}  // namespace Engine
