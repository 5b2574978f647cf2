/*
 * Keeps the current tuning object in one shared slot, which `Awake` overwrites and `Instance`
 * fills when it is empty.
 */
#include "shell/motion/AutoCompleteParam.h"

#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(AutoCompleteParam);

Ref<AutoCompleteParam> AutoCompleteParam::Instance() {
    auto& latest = Single<Ref<AutoCompleteParam>>();
    if (!latest) latest = Make<AutoCompleteParam>();
    return latest;
}

void AutoCompleteParam::Awake() {
    Single<Ref<AutoCompleteParam>>() = this;
}

}  // namespace Shell
