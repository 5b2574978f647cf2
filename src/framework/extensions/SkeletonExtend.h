/// Starts and stops the animations of a cut-out skeleton. A missing skeleton is no error: nothing happens.
#pragma once

#include "engine/anim/Skeleton.h"
#include "framework/Prelude.h"

namespace VFramework::HotFix::SkeletonExtend {

/// The time scale holds for all tracks until it is set again.
Ref<Skeleton> PlayAnimation(const Ref<Skeleton>& graphic, int index, std::string_view name, bool loop,
                            float timeScale = 1);
/// Also puts the time scale back to 1.
void StopAnimation(const Ref<Skeleton>& graphic, int index, int mixDuration = 0);
/// Calls back once, with the name of the next animation to complete on any track.
void OnCompleteAnimation(const Ref<Skeleton>& graphic, Action<const std::string&> callback);

}  // namespace VFramework::HotFix::SkeletonExtend
