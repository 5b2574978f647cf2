#include "engine/ui/PointerEvents.h"

#include "engine/scene/Registry.h"

namespace Engine {

REGISTER_COMPONENT(PointerEvents);

void PointerEvents::Clear() {
    for (auto& event : _events) event.Clear();
}

bool PointerEvents::Handles(Gesture gesture) const {
    const auto heard = [](const auto& event) { return !event.Empty(); };
    const auto drags = _events.begin() + ToInt(PointerTrigger::BeginDrag);
    if (gesture == Gesture::Press) return std::any_of(_events.begin(), drags, heard);
    return gesture == Gesture::Drag && std::any_of(drags, _events.end(), heard);
}

}  // namespace Engine
