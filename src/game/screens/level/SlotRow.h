/// The look of the bar: seven slots in the 3D scene that line up with their place in the interface, dip and glow under
/// a landing balloon, and warn when only one is free.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace Engine {
class SpriteRenderer;
}

namespace HotFix {

class SlotRow : public LevelPart {
public:
    using LevelPart::LevelPart;

    /// Takes the scene's bar node and moves it behind the bar's place in the interface.
    void Place(const Ref<Node>& slot3D);
    const Ref<Node>& Slot3D() const { return _slot3D; }
    /// The rectangle of the interface that lies over the bar.
    const Ref<Node>& Area() const { return _uiSlotPositions; }
    /// Where a balloon stands in that slot. The row goes on beyond the last one, for a triple that waits to pop.
    Vec3 GetToPosition(int index) const;

    void ShowSlotBackGround();
    void HideSlotBackGround();

    void CheckSlotWarning();
    void StopSlotWarning();

private:
    struct Slot {
        Ref<SpriteRenderer> Sprite, Glow;
        Ref<Node> Shadow;
        Vec3 Position;
    };

    void RegisterUIEvent() override;
    const Slot* SlotOf(const BaseEvent& event) const;
    void ShowSlotBackGroundAnimation(bool isSortSlot, const BaseEvent& event);
    void SetSlotShadowActive(bool active, const BaseEvent& event);
    void ShowSlotWarning();
    Ref<SpriteRenderer> DressLastSlot(const char* spriteName, Color color) const;

    Bound<Node> _uiSlotPositions{this, "Content/SlotContent/uiSlotPositions"};
    Ref<Node> _slot3D, _tray;
    std::vector<Slot> _slots;
    bool _isWarning = false;
};

}  // namespace HotFix
