/*
 * Registers three players; enabling an Animation first runs the base's start, then plays if track
 * 0 is still idle.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Registry.h"

namespace Engine {

REGISTER_COMPONENT(Animation);
REGISTER_COMPONENT(Animator);
REGISTER_COMPONENT(Skeleton);

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (playAutomatically && !IsPlaying() && !FirstClip().empty()) Play();
}

}  // namespace Engine
