/*
 * Loads the alternative levels for new or paying players, so RuntimeUtils::ParseUserIsNewUser must
 * run before it.
 */
#include "game/player/ConfigExtend.h"

#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"

namespace HotFix {

Task<> ConfigExtend::LoadTLevel() {
    if (RuntimeUtils::IsNewUser() || DB::User().IsPayUser) co_await ConfigMgr::Instance().LoadAlternativeLevels();
}

}  // namespace HotFix
