/*
 * Flips toggles and keeps a group exclusive. Set() stores the new state first, then switches off
 * the group's other toggles, and only then updates the mark and notifies. Setting the state a
 * toggle already has does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace Engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

Ref<ToggleGroup> Toggle::Group() const {
    return _group ? _group.Lock() : GetNode()->GetComponentInParent<ToggleGroup>();
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(isOn, on) == on) return;
    if (const auto group = on ? Group() : nullptr) {
        for (const auto& other : group->GetNode()->GetComponentsInChildren<Toggle>(true)) {
            // The subtree may hold toggles that answer to another group, so each is asked for its
            // own.
            if (other != this && other->Group() == group) other->Set(false, notify);
        }
    }
    ShowState();
    if (notify) onValueChanged(on);
}

void Toggle::ShowState() const {
    if (const auto mark = checkmark.empty() ? nullptr : GetNode()->Find(checkmark)) mark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const auto group = Group();
    // Binds clicks only; SetIsOn(false) can still leave the group with none on.
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!isOn);
}

}  // namespace Engine
