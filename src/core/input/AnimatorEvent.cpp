/*
 * Subscribes to the node's animator on waking and unsubscribes on destruction, so that the
 * animator keeps no handler of a destroyed relay.
 */
#include "core/input/AnimatorEvent.h"

#include "engine/scene/Registry.h"

namespace VFramework::Core {

REGISTER_COMPONENT(AnimatorEvent);

void AnimatorEvent::Awake() {
    if (const auto animator = LoadAnimator()) animator->onEvent.Add({this, &AnimatorEvent::NotifyEvent});
}

void AnimatorEvent::OnDestroy() {
    if (const auto animator = LoadAnimator()) animator->onEvent.Remove({this, &AnimatorEvent::NotifyEvent});
    ClearEvents();
}

}  // namespace VFramework::Core
