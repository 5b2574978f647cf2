/// What buttons, toggles, sliders and input fields share: a switch that makes them take the pointer but do nothing, and
/// a darker look while pressed.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Enum.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

ENUM(Transition, None, ColorTint);

class Selectable : public PointerHandler {
public:
    RECORD_EXTENDS(Selectable, PointerHandler);
    FIELD(bool, interactable, true);
    FIELD(Transition, transition, Transition::ColorTint);  ///< acts on the graphic of its own node

    /// Its own switch, and that of every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    bool Handles(Gesture gesture) const override { return gesture == Gesture::Press; }

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::optional<Color> _colorBeforePress;
};

}  // namespace Engine
