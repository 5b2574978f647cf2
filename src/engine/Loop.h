// The order of work within a frame. A subsystem joins a phase when it is first used and stays for the life of the App.
#pragma once

#include "engine/base/Delegate.h"

namespace Engine {

enum class Phase {
    Input,      ///< Pointer and key events.
    Services,   ///< Network, platform replies, asset loads.
    Update,     ///< Components' Start and Update.
    Motion,     ///< Tweens.
    Waits,      ///< Coroutines whose wait is over.
    Late,       ///< Components' LateUpdate.
    LateWaits,  ///< Coroutines waiting for late in the frame.
    Release,    ///< Destroyed objects are taken apart.
    Layout,     ///< Layout groups and fitters.
    End,        ///< The preference store commits.
    Shutdown,   ///< Not part of a frame: once, as the App ends, before the single instances go.
};

namespace Loop {
void Add(Phase phase, Action<> work);
/// Runs one phase. A failure ends only the work it happened in.
void Run(Phase phase);
}  // namespace Loop

}  // namespace Engine
