#pragma once

#include "core/Prelude.h"
#include "engine/anim/Animator.h"

namespace VFramework::Core {

/// Relays the events in the clips of the animator on its node. Handlers get the node and the event's name.
class AnimatorEvent : public Component {
public:
    RECORD_EXTENDS(AnimatorEvent, Component);

    Ref<Animator> LoadAnimator() const { return GetComponent<Animator>(); }

    void RegEvent(Action<const Ref<Node>&, const std::string&> handler) { mEvents.Add(std::move(handler)); }
    void ClearEvents() { mEvents.Clear(); }
    void NotifyEvent(const std::string& param) const { mEvents(GetNode(), param); }

private:
    void Awake() override;
    void OnDestroy() override;

    Event<const Ref<Node>&, const std::string&> mEvents;
};

}  // namespace VFramework::Core
