/*
 * Plays clips through SDL_mixer along two routes: one music stream for long clips and a set of
 * channels for decoded ones. Play picks the route and returns a voice number from a counter that
 * both share. The other calls look up where that voice is now and do nothing if it has lost its
 * place. If the device did not open, Play gives out kNoVoice, which matches neither route.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Prelude.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Decoding a longer clip at once would cost several frames.
constexpr float kLongestDecodedSeconds = 8;

// SDL does not copy this memory, so the clip must outlive whatever reads from the result.
SDL_RWops* OpenBytes(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Ogg().data(), static_cast<int>(clip.Ogg().size()));
}

// MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64, and 1.5 is held at 128.
int LevelOf(float volume) {
    return RoundToInt(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

void Mixer::Deleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void Mixer::Deleter::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

Mixer::Mixer() {
    if (Clock::IsVirtual()) return;
    _isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (_isOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::Warning(fmt::format("No sound device, so the game is silent: {}", Mix_GetError()));
    }
}

Mixer::~Mixer() {
    if (!_isOpen) return;
    // Members would be destroyed after this body, which is too late: music and chunks have to be
    // freed while the mixer is still open.
    _stream.reset();
    _decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Voice Mixer::Play(const Ref<AudioClip>& clip, float volume, bool loop) {
    if (!_isOpen) return kNoVoice;
    // There is one stream, so a second long clip is decoded after all rather than cutting off the first.
    const bool shouldStream = clip->Length() > kLongestDecodedSeconds && !Mix_PlayingMusic();
    return shouldStream ? Stream(clip, volume, loop) : Mix(clip, volume, loop);
}

Mixer::Voice Mixer::Stream(const Ref<AudioClip>& clip, float volume, bool loop) {
    // The order matters: reset frees the old music, which may still read the old clip's bytes, and
    // only then does _streamClip let go of that clip.
    _stream.reset(Mix_LoadMUS_RW(OpenBytes(*clip), SDL_TRUE));
    _streamClip = clip;
    Mix_VolumeMusic(LevelOf(volume));
    // Music counts plays, so 1 is once, while Mix_PlayChannel counts repeats, so there 0 is once.
    const bool started = _stream && Mix_PlayMusic(_stream.get(), loop ? -1 : 1) == 0;
    return _streamVoice = started ? ++_lastVoice : kNoVoice;
}

Mixer::Voice Mixer::Mix(const Ref<AudioClip>& clip, float volume, bool loop) {
    auto& chunk = _decoded[clip];
    // A failed decode leaves an empty entry, and the next Play of the clip tries again.
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(OpenBytes(*clip), SDL_TRUE));
    // Gives -1 when all channels are busy; the new sound is then dropped and no playing one is cut
    // off.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return kNoVoice;

    // A channel keeps its volume from the sound before, so it is set for each one.
    Mix_Volume(channel, LevelOf(volume));
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    // Overwriting the number retires the channel's former voice: if voice 5 played here and 9
    // takes over, ChannelOf(5) gives -1.
    return _channelVoices.at(channel) = ++_lastVoice;
}

int Mixer::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_channelVoices, voice);
    // Channels not used yet hold 0, which is kNoVoice, so without the first test that voice would
    // match one of them.
    return voice == kNoVoice || found == _channelVoices.end() ? -1 : static_cast<int>(found - _channelVoices.begin());
}

bool Mixer::IsSounding(Voice voice) const {
    if (IsStream(voice)) return Mix_PlayingMusic();
    const int channel = ChannelOf(voice);
    // A finished voice keeps its entry until the channel is used again, so the channel itself must
    // be asked too.
    return channel >= 0 && Mix_Playing(channel);
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (IsStream(voice)) Mix_VolumeMusic(LevelOf(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, LevelOf(volume));
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (IsStream(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::Stop(Voice voice) {
    if (IsStream(voice)) Mix_HaltMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

}  // namespace Engine
