/// Shows and hides its node with a clip of the node's animation, each after a delay in real time. A request cancels the
/// opposite one, and is ignored while its own kind is under way. Give it both clips or neither: a request without a
/// clip only switches the node, and cancels nothing.
#pragma once

#include "engine/scene/Component.h"
#include "shell/Prelude.h"

namespace Shell {

class AnimationShowHide : public Component {
public:
    RECORD_EXTENDS(AnimationShowHide, Component);
    /// Off, each clip plays only once.
    FIELD(bool, EnableReplay, true);
    FIELD(float, ShowDelayTime);
    FIELD(std::string, ShowClip);
    FIELD(float, HideDelayTime);
    FIELD(std::string, HideClip);
    /// Plays the hide clip from its end to its start.
    FIELD(bool, HideReverse);

    /// These end once the request is taken, without waiting for the delay or the clip.
    Task<> PlayShowAni();
    Task<> PlayHideAni();

    void InterruptShowAnimation() { _show.Interrupt(); }
    void InterruptHideAnimation() { _hide.Interrupt(); }

private:
    /// How the showing, or the hiding, stands.
    struct Transition {
        Transition() = default;
        /// A cloned component starts at rest.
        Transition(const Transition&) {}

        /// False when it is under way already, or has had its one play.
        bool Begin(bool mayReplay);
        void Finish();
        void Interrupt();

        bool Running = false;
        bool Done = false;
        CancelSource Pending;
    };

    void OnEnable() override;
    void OnDestroy() override;

    Task<> DelayedShow(CancelToken);
    Task<> DelayedHide(CancelToken);
    /// Returns the clip's length.
    float PlayClip(const std::string& clip, bool reverse);
    void ActivateWithoutShow();

    Transition _show;
    Transition _hide;
    bool _activatingItself = false;
};

}  // namespace Shell
