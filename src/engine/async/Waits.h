// Things to await. Waits run whether or not anything is shown. Unless it says otherwise a wait really defers: it ends
// in a later frame than it began, after that frame's tweens, so a delay never beats a tween of the same length.
// A wait whose token is cancelled never ends, which frees the coroutine that awaits it.
#pragma once

#include "engine/async/Task.h"
#include "engine/base/Time.h"

namespace Engine {

Task<> NextFrame(CancelToken token = {});
Task<> DelayFrames(int count, CancelToken token = {});
/// Ends late in this frame, after the components' late updates.
Task<> LateInFrame(CancelToken token = {});
/// Waits in game time.
Task<> Delay(Seconds time, CancelToken token = {});
Task<> DelayReal(Seconds time, CancelToken token = {});
/// Asks now, and then once a frame.
Task<> WaitUntil(Delegate<bool()> condition, CancelToken token = {});

/// The index of the first task to end. The others run on.
Task<int> WhenAny(std::vector<Task<>> tasks);
inline Task<int> WhenAny(Task<> first, Task<> second) {
    return WhenAny({std::move(first), std::move(second)});
}
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace Engine
