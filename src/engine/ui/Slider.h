/// A value between two ends, shown from left to right by a fill and a handle. One that is not interactable is a
/// progress bar, and the pointer goes through it.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Slider : public Selectable {
public:
    RECORD_EXTENDS(Slider, Selectable);
    FIELD(float, value, 0.f);
    FIELD(float, minValue, 0.f);
    FIELD(float, maxValue, 1.f);
    FIELD(bool, vertical, false);  ///< from bottom to top instead
    /// Paths of nodes that may be missing. A filled image is filled; any other fill has its right anchor moved.
    FIELD(std::string, fill, "Fill");
    FIELD(std::string, handle, "Handle");

    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float to);
    Tween ValueTo(float to, Seconds duration);

    bool Handles(Gesture gesture) const override { return interactable && gesture != Gesture::Wheel; }

private:
    void ShowValue() const;
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnDestroy() override { onValueChanged.Clear(); }
};

}  // namespace Engine
