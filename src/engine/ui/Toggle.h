/// A switch that a click flips. Within a group at most one toggle is on, and the old one goes off before the new one
/// reports that it is on.
#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

/// The toggles below its node belong to it, unless they were given another group.
class ToggleGroup : public Component {
public:
    RECORD_EXTENDS(ToggleGroup, Component);
    FIELD(bool, allowSwitchOff, false);  ///< a click may turn off the toggle that is on
};

class Toggle : public Selectable {
public:
    RECORD_EXTENDS(Toggle, Selectable);
    FIELD(bool, isOn, false);
    FIELD(std::string, checkmark, "Checkmark");  ///< the node, if there is one, that is shown while it is on

    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const;
    /// The toggle must lie below the group's node.
    void SetGroup(const Ref<ToggleGroup>& group) { _group = group; }

private:
    void Set(bool on, bool notify);
    void ShowState() const;
    void OnEnable() override { ShowState(); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnDestroy() override { onValueChanged.Clear(); }

    Weak<ToggleGroup> _group;
};

}  // namespace Engine
