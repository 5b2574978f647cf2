/// Plays one clip at a time, from any point and in either direction, and leaves the nodes as the clip left them.
#pragma once

#include "engine/anim/ClipPlayer.h"

namespace Engine {

class Animation : public ClipPlayer {
public:
    RECORD_EXTENDS(Animation, ClipPlayer);
    FIELD(bool, playAutomatically, false);  ///< the first clip starts whenever it is enabled

    void Play() { Play(FirstClip()); }
    void Play(std::string_view clip, float normalizedTime = 0, float speed = 1) {
        Begin(clip, {.normalizedTime = normalizedTime, .speed = speed});
    }
    void Stop() { Halt(0); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace Engine
