// The game's data on the shipped tables, for a test of the player layer or one above it.
#pragma once

#include "game/player/ConfigExtend.h"
#include "game/player/CountrySystemUtils.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/models/BoosterDataModel.h"
#include "game/player/models/HeartDataModel.h"
#include "game/player/models/LuckyWheelDataModel.h"
#include "tests/support/ShippedAssets.h"

namespace Testing {

/// Reads the save and the tables, and starts the wheel, heart and booster models. Call it again after a restart.
/// `tune` may change the tables before the models read them.
inline void BootGameData(TestApp& app, const std::function<void(HotFix::ConfigMgr&)>& tune = {}) {
    using namespace ::HotFix;
    LoadShippedAssets(app);
    DB::Init();
    RuntimeUtils::ParseUserIsNewUser();
    app.Await(ConfigMgr::Instance().LoadAll());
    app.Await(ConfigExtend::LoadTLevel());
    if (tune) tune(ConfigMgr::Instance());
    CountrySystemUtils::Init();
    LuckyWheelDataModel::Instance().Init();
    HeartDataModel::Instance().Init();
    BoosterDataModel::Instance().Init();
}

}  // namespace Testing
