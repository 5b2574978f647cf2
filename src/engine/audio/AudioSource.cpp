#include "engine/audio/AudioSource.h"

#include "engine/Prelude.h"
#include "engine/audio/Mixer.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    _endTime = loop ? INFINITY : Time::Now() + clip->Length();
    _voice = Single<Mixer>().Play(clip, _volume, loop);
}

void AudioSource::Stop() {
    _endTime = 0;
    if (Mixer* mixer = SingleIfMade<Mixer>()) mixer->Stop(std::exchange(_voice, Mixer::kNoVoice));
}

bool AudioSource::IsPlaying() const {
    // The device runs a buffer behind the clock, and the end of the clip is still to be heard.
    const Mixer* mixer = SingleIfMade<Mixer>();
    return Time::Now() < _endTime || (mixer && mixer->IsSounding(_voice));
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (Mixer* mixer = SingleIfMade<Mixer>()) mixer->SetVolume(_voice, volume);
}

void AudioSource::OnApplicationPause(bool paused) {
    if (Mixer* mixer = SingleIfMade<Mixer>()) mixer->SetPaused(_voice, paused);
}

}  // namespace Engine
