/// Plays its clips as named states. Disabling or hiding it ends the state and puts the nodes back as they stood, so a
/// row that is used again starts clean.
#pragma once

#include "engine/anim/ClipPlayer.h"

namespace Engine {

class Animator : public ClipPlayer {
public:
    void Play(std::string_view state, float normalizedTime = 0) { Begin(state, {.normalizedTime = normalizedTime}); }

private:
    void OnDisable() override { End(0); }
};

}  // namespace Engine
