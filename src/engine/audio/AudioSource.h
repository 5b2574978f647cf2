/// Plays one clip at a time. It is playing for the clip's length whether or not there is a device to hear it on, falls
/// silent while the game is in the background, and stops when it is disabled.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    /// Read by the next `Play`.
    Ref<AudioClip> clip;
    bool loop = false;

    /// Starts from the beginning; without a clip it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    float _volume = 1;
    double _endTime = 0;
    int64_t _voice = 0;
};

}  // namespace Engine
