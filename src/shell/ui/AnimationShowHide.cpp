/*
 * Runs a node's show and hide clips as two transitions that interrupt each other. A request claims
 * its transition with `Begin`, then leaves the delay and the clip to a task that is not awaited
 * and can be stopped through the transition's cancel source. `Finish` closes the transition when
 * the clip's time is over.
 */
#include "shell/ui/AnimationShowHide.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(AnimationShowHide);

bool AnimationShowHide::Transition::Begin(bool mayReplay) {
    if (Running || (Done && !mayReplay)) return false;
    Running = true;
    Pending.Renew();
    return true;
}

void AnimationShowHide::Transition::Finish() {
    Running = false;
    Done = true;
}

void AnimationShowHide::Transition::Interrupt() {
    // `Done` is left alone, so an interrupted first play does not use up the single play allowed
    // without replay.
    if (std::exchange(Running, false)) Pending.Cancel();
}

void AnimationShowHide::OnEnable() {
    // Activating the node can bring control back here. The flag keeps a show or hide already under
    // way from starting another show.
    if (!_activatingItself && GetNode()->GetOrAddComponent<Animation>()->playAutomatically) PlayShowAni();
}

void AnimationShowHide::OnDestroy() {
    _show.Interrupt();
    _hide.Interrupt();
}

Task<> AnimationShowHide::PlayShowAni() {
    if (ShowClip.empty()) co_return GetNode()->SetActive(true);
    _hide.Interrupt();
    if (!_show.Begin(EnableReplay)) co_return;
    // Keeps the node out of sight during the delay; `DelayedShow` switches it on again.
    GetNode()->SetActive(false);
    DelayedShow(_show.Pending.Token());
}

Task<> AnimationShowHide::PlayHideAni() {
    if (HideClip.empty()) co_return GetNode()->SetActive(false);
    _show.Interrupt();
    if (!_hide.Begin(EnableReplay)) co_return;
    // The node must be active for its hide clip to play.
    ActivateWithoutShow();
    DelayedHide(_hide.Pending.Token());
}

Task<> AnimationShowHide::DelayedShow(CancelToken) {
    co_await DelayReal(ShowDelayTime);
    if (IsDestroyed()) co_return;
    ActivateWithoutShow();
    co_await DelayReal(PlayClip(ShowClip, false));
    _show.Finish();
}

Task<> AnimationShowHide::DelayedHide(CancelToken) {
    co_await DelayReal(HideDelayTime);
    if (IsDestroyed()) co_return;
    co_await DelayReal(PlayClip(HideClip, HideReverse));
    _hide.Finish();
    GetNode()->SetActive(false);
}

float AnimationShowHide::PlayClip(const std::string& clip, bool reverse) {
    const auto animation = GetNode()->GetOrAddComponent<Animation>();
    // In reverse, the clip starts at its end (1) and runs at speed -1. The speed is 1 either way
    // in size, so the clip's length is also the time to wait.
    animation->Begin(clip, {.loop = false, .normalizedTime = reverse ? 1.f : 0.f, .speed = reverse ? -1.f : 1.f});
    return animation->ClipLength(clip);
}

void AnimationShowHide::ActivateWithoutShow() {
    _activatingItself = true;
    GetNode()->SetActive(true);
    _activatingItself = false;
}

}  // namespace Shell
