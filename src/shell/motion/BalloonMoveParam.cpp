/*
 * Shares one tuning object through a single slot; a reference fetched before a later `Awake` still
 * points to the older object.
 */
#include "shell/motion/BalloonMoveParam.h"

#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(BalloonMoveParam);

Ref<BalloonMoveParam> BalloonMoveParam::Instance() {
    auto& latest = Single<Ref<BalloonMoveParam>>();
    if (!latest) latest = Make<BalloonMoveParam>();
    return latest;
}

void BalloonMoveParam::Awake() {
    Single<Ref<BalloonMoveParam>>() = this;
}

}  // namespace Shell
