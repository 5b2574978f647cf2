/// The choice of level table, which depends on the player, and the lookup of a row by its type.
#pragma once

#include "core/Logger.h"
#include "game/config/ConfigMgr.h"

namespace HotFix::ConfigExtend {

/// New and paying players get the levels of "TLevel_1". Chosen once a start, after ConfigMgr::LoadAll.
Task<> LoadTLevel();

/// The row with that key, or null. Only the nine row types below are served; any other logs an error.
template <class T>
const T* GetDictConfig(const std::string& id) {
    const ConfigMgr& config = Config();
    const auto served = std::tie(config.cfgTItemList, config.cfgTRewardList, config.cfgTMainLevelVideoBoxReward,
                                 config.cfgTMainLevelPassReward, config.cfgTMainLevelRandomReward, config.cfgTLevel,
                                 config.cfgTShopItemList, config.cfgTGuideStep, config.cfgTStore);
    const T* row = nullptr;
    const auto lookIn = [&]<class Row>(const ConfigTable<Row>& table) {
        if constexpr (std::same_as<Row, T>) row = table.Find(id);
        return std::same_as<Row, T>;
    };
    if (!std::apply([&](const auto&... tables) { return (lookIn(tables) || ...); }, served)) {
        Logger::LogError("没有找到该类的处理方法，请在ConfigEx中加入处理方法");
    }
    return row;
}

}  // namespace HotFix::ConfigExtend
