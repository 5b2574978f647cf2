/*
 * Both ways of asking for a step share one lookup and differ in the level test that follows it.
 * Finishing stores the step's id in the saved guide data, and from then on the lookup passes that
 * step over.
 */
#include "game/managers/GuideMgr.h"

#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

// Null stands alike for an unknown id, a disabled step and a finished one.
const TGuideStep* FindUnfinishedStep(const std::string& id) {
    const TGuideStep* step = Config().cfgTGuideStep.Find(id);
    return step && step->Enable && !DB::Guide().Data.Contains(step->ID) ? step : nullptr;
}

}  // namespace

bool GuideMgr::IsExist(const std::string& id, int level) const {
    const TGuideStep* step = FindUnfinishedStep(id);
    return step && level == step->Level;
}

bool GuideMgr::IsExistOnUp(const std::string& id) const {
    const TGuideStep* step = FindUnfinishedStep(id);
    return step && DB::User().Level >= step->Level;
}

void GuideMgr::Finish(const std::string& id, int level) {
    if (IsExist(id, level)) DB::Guide().Data.Set(id, 1);
}

void GuideMgr::FinishOnUp(const std::string& id) {
    if (IsExistOnUp(id)) DB::Guide().Data.Set(id, 1);
}

}  // namespace HotFix
