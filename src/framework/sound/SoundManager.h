/// Plays one piece of music and any number of effects on pooled players. A sound is refused while another of the same
/// id is younger than its interval. The two switches only gate new requests; what is playing goes on.
#pragma once

#include <deque>

#include "core/util/Singleton.h"
#include "engine/Prelude.h"

namespace Engine {
class Node;
}

namespace VFramework::HotFix {

class SoundPlayer;

class SoundManager : public Core::Singleton<SoundManager> {
public:
    static constexpr int64_t kRefused = -1;
    static constexpr int kDefaultInterval = 50;

    bool IsOpenVoice() const { return _isOpenVoice; }
    void SetIsOpenVoice(bool open) { _isOpenVoice = open; }
    bool IsOpenMusic() const { return _isOpenMusic; }
    void SetIsOpenMusic(bool open) { _isOpenMusic = open; }

    /// Finds the sound nodes of the UI root.
    void Init();
    void Update(float deltaTime);
    void Destroy();

    /// These two give the player's id, which is never reused, or `kRefused`. `Play` ignores the switches.
    int64_t PlaySound(int key, const std::string& name, float vol, bool isLoop, int interval);
    int64_t Play(int key, const std::string& name, float vol, bool isLoop, int interval);
    /// Logs an error for a player that is not running.
    void StopSound(int64_t playerId);
    void StopAllSound();

    void PlayMusic(int id, const std::string& name, float vol, bool isLoop);
    void StopBgm();
    void PauseBgm() { StopBgm(); }
    bool IsBgmPlaying() const { return _bgm > 0; }
    /// The sound id of the music asked for last.
    int BgmId() const { return _bgm_id; }
    void SetBgmId(int id) { _bgm_id = id; }

private:
    int YoungestRunTime(int key) const;
    Engine::Ref<SoundPlayer> HandOutPlayer();

    std::deque<Engine::Ref<SoundPlayer>> _playerPool;
    Engine::OrderedMap<int64_t, Engine::Ref<SoundPlayer>> _dictRunningPlayer;
    /// The running players as the frame found them; a member so that a frame allocates nothing.
    std::vector<Engine::Ref<SoundPlayer>> _updating;
    Engine::Ref<Engine::Node> _soundPoolRoot;
    Engine::Ref<Engine::Node> _soundRunRoot;
    bool _isOpenVoice = true;
    bool _isOpenMusic = true;
    int64_t _bgm = 0;
    int _bgm_id = 0;
    int64_t _startId = 0;
};

}  // namespace VFramework::HotFix
