/// The sound device. It opens when the first sound plays; on a virtual clock, or on a machine without one, nothing is
/// heard and every voice is over at once. Short clips are decoded once and kept, and a long one is streamed.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

class Mixer {
public:
    /// One playing of a clip. It is never reused, so a voice that has ended is safe to stop.
    using Voice = int64_t;
    static constexpr Voice kNoVoice = 0;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    Voice Play(const Ref<AudioClip>& clip, float volume, bool loop);
    bool IsSounding(Voice voice) const;
    void SetVolume(Voice voice, float volume);
    void SetPaused(Voice voice, bool paused);
    void Stop(Voice voice);

private:
    static constexpr int kChannels = 48;

    struct Deleter {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(_Mix_Music* music) const;
    };

    Voice Stream(const Ref<AudioClip>& clip, float volume, bool loop);
    Voice Mix(const Ref<AudioClip>& clip, float volume, bool loop);
    bool IsStream(Voice voice) const { return voice != kNoVoice && voice == _streamVoice; }
    /// -1 when the voice has none.
    int ChannelOf(Voice voice) const;

    bool _isOpen = false;
    Voice _lastVoice = kNoVoice;
    std::array<Voice, kChannels> _channelVoices{};
    std::unordered_map<Ref<AudioClip>, std::unique_ptr<Mix_Chunk, Deleter>> _decoded;
    Voice _streamVoice = kNoVoice;
    Ref<AudioClip> _streamClip;
    std::unique_ptr<_Mix_Music, Deleter> _stream;
};

}  // namespace Engine
