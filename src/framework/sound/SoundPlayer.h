/// One audio source on its own node, as `SoundManager` hands it out. A one-shot returns itself to the manager when its
/// clip ends, and a clip that arrives after its request was stopped is dropped.
#pragma once

#include "engine/Prelude.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "framework/sound/UpdateBase.h"

namespace VFramework::HotFix {

class SoundPlayer : public UpdateBase {
public:
    static constexpr int kLongestRunTime = 10000;

    SoundPlayer();

    Engine::Task<> PlaySound(int key, std::string name, bool blLoop, float vol);
    void StopSound();
    /// Moves a number from `start` to `end` over `delay` seconds, for fades.
    Engine::Tween NumberTo(float delay, float start, float end, Engine::Action<float> callback,
                           Engine::Action<> completeAction);

    Engine::Ref<Engine::Node> Transform;
    int64_t SoundPlayerId = 0;
    int SoundKey = 0;
    std::string SoundName;
    /// Milliseconds played; it stays 0 for a loop.
    int RunTime = 0;

private:
    void OnUpdate(float deltaTime) override;
    void OnDispose() override;

    Engine::Ref<Engine::AudioSource> _source;
    bool _isLoop = false;
    /// The id this player is running under, 0 once it is stopped.
    int64_t _runningId = 0;
};

}  // namespace VFramework::HotFix
