/*
 * Fades by tweening the group's alpha; the shortcut on Node works on any node, since it adds a
 * group where none exists.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Registry.h"
#include "engine/ui/TweenField.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

Tween CanvasGroup::FadeTo(float to, Seconds duration) {
    return TweenField(this, alpha, to, duration);
}

Tween Node::FadeTo(float alpha, Seconds duration) {
    // A newly added group starts at alpha 1, so the fade begins from fully visible.
    return GetOrAddComponent<CanvasGroup>()->FadeTo(alpha, duration);
}

}  // namespace Engine
