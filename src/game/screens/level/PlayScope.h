/// Everything that must not outlive one play: its coroutines, its tweens and the effects it has borrowed. Ending the
/// scope stops them all without running their last steps, so nothing late can touch the next play.
///
///     co_await Within(Play().Token());
///     const Ref<Node> dart = co_await Play().TakeEffect("Effect/eff_dart.prefab");
///     co_await Play().Own(dart->MoveTo(target, 500ms));
///     Play().PutAway(dart);
#pragma once

#include "engine/scene/Node.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

class PlayScope {
public:
    CancelToken Token() const { return _steps.Token(); }

    /// The tween is killed when the play ends.
    Tween Own(Tween tween);

    /// A pooled instance for the caller to parent, place and show; empty when the template is missing.
    Task<Ref<Node>> TakeEffect(std::string path);
    /// Stops the effect's tweens and gives it back to its pool. Harmless when repeated.
    void PutAway(Ref<Node> effect);

    /// Also opens the scope for the next play.
    void End();

private:
    CancelSource _steps;
    std::vector<Tween> _tweens;
    std::vector<Ref<Node>> _effects;
};

}  // namespace HotFix
