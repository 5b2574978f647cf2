/*
 * Tracks what one play has started or borrowed, so that End can stop the coroutines, kill the
 * tweens and return the effects in that order.
 */
#include "game/screens/level/PlayScope.h"

#include "core/resources/ResourceManager.h"

namespace HotFix {

Tween PlayScope::Own(Tween tween) {
    // Finished tweens are dropped here, or the list would grow all through the play.
    std::erase_if(_tweens, [](const Tween& owned) { return !owned.IsActive(); });
    return _tweens.emplace_back(std::move(tween));
}

Task<Ref<Node>> PlayScope::TakeEffect(std::string path) {
    // Taken before the load: an effect that arrives after the play's end goes straight back to the
    // pool, as End can no longer find it.
    const CancelToken play = Token();
    const Ref<Node> effect = co_await ResourceManager::ConstructObjAsync(path);
    if (play.IsCancelled()) ResourceManager::CollectObj(effect);
    co_await Within(play);
    if (effect) _effects.push_back(effect);
    co_return effect;
}

void PlayScope::PutAway(Ref<Node> effect) {
    // Only an effect still on the list is returned, so it cannot enter the pool twice.
    if (std::erase(_effects, effect) == 0 || !effect) return;
    Tween::KillSubtree(effect);
    ResourceManager::CollectObj(effect);
}

void PlayScope::End() {
    // The coroutines go first, or killing a tween would resume the one that awaits it.
    _steps.Renew();
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
    while (!_effects.empty()) PutAway(_effects.back());
}

}  // namespace HotFix
