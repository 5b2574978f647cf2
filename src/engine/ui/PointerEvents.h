/// Hands the pointer's events on its node to listeners. It claims only the gestures that somebody listens to, so a
/// button with a press effect can still be dragged along with its list.
#pragma once

#include "engine/base/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

enum class PointerTrigger { Down, Up, Click, BeginDrag, Drag, EndDrag };

class PointerEvents : public PointerHandler {
public:
    Event<const PointerEvent&>& On(PointerTrigger trigger) { return _events.at(static_cast<size_t>(trigger)); }
    void Add(PointerTrigger trigger, Action<const PointerEvent&> listener) { On(trigger).Add(std::move(listener)); }
    void Clear();

    bool Handles(Gesture gesture) const override;

private:
    void OnPointerDown(const PointerEvent& event) override { On(PointerTrigger::Down)(event); }
    void OnPointerUp(const PointerEvent& event) override { On(PointerTrigger::Up)(event); }
    void OnPointerClick(const PointerEvent& event) override { On(PointerTrigger::Click)(event); }
    void OnBeginDrag(const PointerEvent& event) override { On(PointerTrigger::BeginDrag)(event); }
    void OnDrag(const PointerEvent& event) override { On(PointerTrigger::Drag)(event); }
    void OnEndDrag(const PointerEvent& event) override { On(PointerTrigger::EndDrag)(event); }
    void OnDestroy() override { Clear(); }

    std::array<Event<const PointerEvent&>, static_cast<size_t>(PointerTrigger::EndDrag) + 1> _events;
};

}  // namespace Engine
