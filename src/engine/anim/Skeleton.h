/// A cut-out figure: its bones are the nodes below it, and its clips play on up to four tracks at once, a higher track
/// over a lower one. Hiding it pauses it.
#pragma once

#include "engine/anim/ClipPlayer.h"

namespace Engine {

class Skeleton : public ClipPlayer {
public:
    void SetAnimation(int track, std::string_view name, bool loop) { Begin(name, {.track = track, .loop = loop}); }
    /// Lets the track's bones return to their places within `mixSeconds`.
    void SetEmptyAnimation(int track, float mixSeconds = 0) { End(track, mixSeconds); }
};

}  // namespace Engine
