// The game's data and managers on the shipped content, without any screen, in a data folder that is removed again.
#pragma once

#include <unistd.h>

#include "core/Logger.h"
#include "core/bundles/AssetBundleVersion.h"
#include "core/bundles/AssetLoadModule.h"
#include "engine/App.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/player/DB.h"
#include "game/player/models/BoosterDataModel.h"
#include "game/player/models/HeartDataModel.h"
#include "game/player/models/LuckyWheelDataModel.h"

namespace HotFix {

class BootedGame {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / fmt::format("skyburst-bench-{}", getpid());
        ~Folder() { std::filesystem::remove_all(path); }
    } _folder;

public:
    /// `tune` may change the tables before anything reads them.
    explicit BootedGame(Action<ConfigMgr&> tune = nullptr) {
        for (const Task<> start = Start(std::move(tune)); start.IsPending();) app.Frame();
    }

    App app{{.dataFolder = _folder.path, .seed = 1, .clock = DateTime::Of(2026, 3, 2, 10)}};

private:
    static Task<> Start(Action<ConfigMgr&> tune) {
        Logger::SetEnableLog(false);
        co_await AssetBundleVersion::Instance().LoadVersion();
        co_await AssetLoadModule::Load();
        DB::Init();
        DB::User().UserGrayLabel = 99;  // the normal test group, whose shapes most players get
        co_await ConfigMgr::Instance().LoadAll();
        if (tune) tune(ConfigMgr::Instance());
        LuckyWheelDataModel::Instance().Init();
        HeartDataModel::Instance().Init();
        BoosterDataModel::Instance().Init();
        GlobalMgr::Init();
    }
};

}  // namespace HotFix
