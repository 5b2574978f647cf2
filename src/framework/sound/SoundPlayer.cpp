/*
 * Plays one clip at a time on an audio source that is reused from sound to sound. PlaySound
 * records the request, waits for the clip and only then starts the source and the ticking; each
 * tick advances the run time or, once the source is silent, hands the player back to the manager.
 * The running id ties a loading clip to the request that asked for it.
 */
#include "framework/sound/SoundPlayer.h"

#include "core/Logger.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "framework/sound/SoundManager.h"

namespace VFramework::HotFix {

using namespace Engine;

SoundPlayer::SoundPlayer() : Transform(Node::Create("SoundPlayer")), _source(Transform->AddComponent<AudioSource>()) {}

Task<> SoundPlayer::PlaySound(int key, std::string name, bool blLoop, float vol) {
    const int64_t askedUnder = _runningId = SoundPlayerId;
    RunTime = 0;
    SoundKey = key;
    SoundName = name;
    _isLoop = blLoop;
    Transform->SetName("s_" + name);

    const Ref<AudioClip> clip = co_await Core::ResourceManager::LoadAssetAsync<AudioClip>("Sound/" + name);
    if (!clip) Core::Logger::LogError("SoundPlayer.PlaySound() => 加载音频文件失败，name:" + name);
    // While the clip loaded, the player may have been stopped, which sets the running id to 0, or
    // handed out again. A request made under 7 that finds 12 here must not touch the source.
    if (_runningId != askedUnder || !Transform || !Transform->IsActiveInHierarchy()) co_return;

    _source->clip = clip;
    _source->loop = blLoop;
    _source->SetVolume(vol);
    // Ticking starts only now; during loading the silent source would look like a finished sound
    // and the player would be returned too early.
    OnInitialize();
    _source->Play();
}

void SoundPlayer::StopSound() {
    _source->Stop();
    _source->clip = nullptr;
    _source->loop = false;
    _isLoop = false;
    _isInitialed = false;
    _runningId = 0;
}

Tween SoundPlayer::NumberTo(float delay, float start, float end, Action<float> callback, Action<> completeAction) {
    return Tween::Value(start, end, delay, std::move(callback)).OnComplete(std::move(completeAction));
}

void SoundPlayer::OnUpdate(float deltaTime) {
    // A loop never ends by itself and must be stopped by its id.
    if (_isLoop) return;
    if (_source->IsPlaying()) {
        // Milliseconds are truncated each frame, so 0.0166 s adds 16, and the sum stops at 10000.
        RunTime = std::min(RunTime + static_cast<int>(deltaTime * 1000), kLongestRunTime);
    } else {
        RunTime = kLongestRunTime;
        SoundManager::Instance().StopSound(SoundPlayerId);
    }
}

void SoundPlayer::OnDispose() {
    _source = nullptr;
    // Makes a clip that is still loading give up before it reaches the source, which is null by
    // now.
    _runningId = 0;
}

}  // namespace VFramework::HotFix
