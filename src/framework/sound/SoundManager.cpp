/*
 * Hands pooled players out to sounds and takes them back when they stop. A request passes the
 * switch and the interval check, gets a player under a fresh id and moves it from the pool to the
 * running map; StopSound makes the reverse move, whether a caller or the finished player itself
 * asks for it. Music uses the same path, with its player id and sound id remembered. Init must
 * come first, as players are parented under the nodes it finds.
 */
#include "framework/sound/SoundManager.h"

#include "core/Logger.h"
#include "engine/scene/Scene.h"
#include "framework/sound/SoundPlayer.h"

namespace VFramework::HotFix {

using namespace Engine;

void SoundManager::Init() {
    const Ref<Node> root = Scene::Find("UIRoot/SoundRoot");
    _soundPoolRoot = root->Require("SoundPoolRoot");
    _soundRunRoot = root->Require("SoundRunRoot");
    _playerPool.clear();
    _dictRunningPlayer.clear();
}

void SoundManager::Update(float deltaTime) {
    if (_dictRunningPlayer.empty()) return;
    _updating.clear();
    // A one-shot that ends calls StopSound from its own update, which erases it from the map, so
    // the loop below walks a copy. A player stopped earlier in the same pass is no longer
    // initialised and skips its update.
    for (const auto& [id, player] : _dictRunningPlayer) _updating.push_back(player);
    for (const Ref<SoundPlayer>& player : _updating) player->Update(deltaTime);
}

void SoundManager::Destroy() {
    // The map is emptied before its players are disposed, so none of them can still be found as
    // running.
    for (const auto& [id, player] : std::exchange(_dictRunningPlayer, {})) player->Dispose();
    for (const Ref<SoundPlayer>& player : std::exchange(_playerPool, {})) player->Dispose();
}

int64_t SoundManager::PlaySound(int key, const std::string& name, float vol, bool isLoop, int interval) {
    return _isOpenVoice ? Play(key, name, vol, isLoop, interval) : kRefused;
}

int64_t SoundManager::Play(int key, const std::string& name, float vol, bool isLoop, int interval) {
    // With an interval of 50, a copy that has played 32 ms refuses the request and one at 64 ms
    // allows it. A running loop stays at 0 and so blocks its own id for any positive interval.
    if (YoungestRunTime(key) < interval) return kRefused;

    const Ref<SoundPlayer> player = HandOutPlayer();
    _dictRunningPlayer[player->SoundPlayerId] = player;
    player->PlaySound(key, name, isLoop, vol);
    // The id is returned without waiting for the clip, so a sound can be stopped while it still
    // loads.
    return player->SoundPlayerId;
}

int SoundManager::YoungestRunTime(int key) const {
    // Starting from the cap lets an id with no running player pass any interval up to 10000 ms.
    int youngest = SoundPlayer::kLongestRunTime;
    for (const auto& [id, player] : _dictRunningPlayer) {
        if (player->SoundKey == key) youngest = std::min(youngest, player->RunTime);
    }
    return youngest;
}

Ref<SoundPlayer> SoundManager::HandOutPlayer() {
    if (_playerPool.empty()) _playerPool.push_back(Make<SoundPlayer>());
    const Ref<SoundPlayer> player = _playerPool.front();
    _playerPool.pop_front();
    // Ids start at 1, which leaves 0 free to mean no music here and a stopped player in
    // SoundPlayer.
    player->SoundPlayerId = ++_startId;
    player->Transform->SetParent(_soundRunRoot);
    return player;
}

void SoundManager::StopSound(int64_t playerId) {
    const Ref<SoundPlayer> player = _dictRunningPlayer.GetOr(playerId);
    if (!player) {
        return Core::Logger::LogError("SoundManager.StopSound() => 移出SoundPlayer失败，id:" +
                                      std::to_string(playerId));
    }
    _dictRunningPlayer.erase(playerId);
    player->StopSound();
    _playerPool.push_back(player);
    player->Transform->SetParent(_soundPoolRoot);
}

void SoundManager::StopAllSound() {
    for (const int64_t id : _dictRunningPlayer.Keys()) StopSound(id);
    // The sound id is forgotten too, unlike in StopBgm, which keeps it so that the music can be
    // recovered.
    _bgm = 0;
    _bgm_id = 0;
}

void SoundManager::PlayMusic(int id, const std::string& name, float vol, bool isLoop) {
    // Remembered before the switch is checked, so music asked for while music is off can be
    // started later through RecoverBackground.
    if (id > 0) _bgm_id = id;
    if (!_isOpenMusic) return;
    // The old music has to stop before Play: a loop of the same id would otherwise refuse its own
    // restart. The check is needed because StopSound logs an error for player 0.
    if (_bgm > 0) StopBgm();
    _bgm = Play(id, name, vol, isLoop, kDefaultInterval);
    _bgm_id = id;
}

void SoundManager::StopBgm() {
    StopSound(std::exchange(_bgm, 0));
}

}  // namespace VFramework::HotFix
