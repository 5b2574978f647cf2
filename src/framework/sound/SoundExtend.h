/// Plays effects and music by their id in the sound table. An id the table lacks is logged and plays nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Delegate.h"

namespace VFramework::HotFix {

struct SoundRow {
    std::string SoundName;
    float Volume = 1;
    /// Milliseconds before the sound may overlap itself; -1 for the default.
    int Interval = -1;
};

class SoundExtend {
public:
    /// The table belongs to the game, which installs its lookup at start.
    static void SetLookup(Engine::Delegate<std::optional<SoundRow>(int id)> lookup);

    /// The player's id for `SoundManager::StopSound`, or -1 when nothing plays.
    static int64_t PlaySound(int id, bool isLoop = false);
    static void PlayBackGroundSound(int id, bool isLoop = true);
    /// Plays the music that was asked for last.
    static void RecoverBackground(bool isLoop);
};

}  // namespace VFramework::HotFix
