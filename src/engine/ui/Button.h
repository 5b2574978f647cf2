/// Reports a press and release on its node's rectangle, or on anything below it that does not take the press itself.
#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    Event<> onClick;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnDestroy() override { onClick.Clear(); }
};

}  // namespace Engine
