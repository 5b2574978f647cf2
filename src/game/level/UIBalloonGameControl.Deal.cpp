// Dealing a fresh board: which kinds are played, and which balloon belongs to which.
#include "game/level/UIBalloonGameControl.h"
#include "core/Logger.h"
#include "game/config/ConfigMgr.h"
#include "game/level/board/BalloonGameMapHelper.h"
#include "game/player/DB.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {
namespace {

// Used when the shape leaves Mix at 0.
constexpr int DefaultMix = 50;

}  // namespace

// Runs once. The table is built aside and moved in at the end, so a duplicate level throws without
// leaving a half-filled _unlockConfigs that later calls would take for complete.
void UIBalloonGameControl::LoadUnlockTypeConfig() {
    if (!_unlockConfigs.empty()) return;
    OrderedMap<int, IntList> unlocks;
    for (const TBalloonUnlock& row : Config().cfgTBalloonUnlock) {
        if (!unlocks.emplace(row.Level, row.Ids)) {
            throw std::runtime_error(Format("TBalloonUnlock has two rows for level {0}", row.Level));
        }
    }
    _unlockConfigs = std::move(unlocks);
}

// Gathers the kinds of each row up to the level, without repeats. It needs LoadUnlockTypeConfig
// first, or the list is empty.
IntList UIBalloonGameControl::GetBalloonTypes(int level) const {
    IntList kinds;
    for (const auto& [unlockLevel, ids] : _unlockConfigs) {
        if (unlockLevel > level) continue;
        for (const int id : ids) {
            if (std::ranges::find(kinds, id) == kinds.end()) kinds.push_back(id);
        }
    }
    return kinds;
}

// The order matters: the number of kinds depends on how many balloons Layers holds, FixIds needs
// _types, and AssignmentFunctionBalloon turns the group ids from SetIds into kinds.
void UIBalloonGameControl::LoadLevelData() {
    Layers = BalloonGameMapHelper::BuildOverlap(ShapeConfig);
    const int kinds = CountKindsToDeal();
    _types = BalloonGameMapHelper::GetUnlockBalloonTypes(LevelConfig.FixTypes, GetBalloonTypes(Level), kinds);
    // GetTileType falls back on the first kind and FixIds divides by the number of kinds, so
    // neither can work with an empty list.
    if (_types.empty()) throw std::runtime_error(Format("level {0} has no balloon kind to deal", Level));
    Logger::LogBlue(Format("动态难度值:{0}, 关卡基础种类:{1}, 关卡最大种类:{2}, 实际种类:{3}",
                           DB::User().DynamicDiffculty(), ShapeConfig.Ids.size(), Layers.size() / TripleSize, kinds));
    SetIds();
    AssignmentFunctionBalloon();
    TotalBalloons = static_cast<int>(Layers.size());
}

// Other shape types keep the group ids that BuildOverlap gave them.
void UIBalloonGameControl::SetIds() {
    if (ShapeConfig.Type == HotFix::LevelConfig::LayerMixType) {
        const int mix = ShapeConfig.Mix == 0 ? DefaultMix : ShapeConfig.Mix;
        BalloonGameMapHelper::SetIds(Layers, static_cast<int>(_types.size()), mix, Shell::UExtentions::TimeSeed);
    } else if (ShapeConfig.Type == 0 || ShapeConfig.Type == 1) {
        BalloonGameMapHelper::SetIds(Layers, FixIds(), VFramework::Core::SeededRandom::MillisecondSeed(), Level);
    }
}

/// With fewer kinds than the shape has groups, the surplus groups join the others in turn.
GroupTable UIBalloonGameControl::FixIds() const {
    if (_types.size() >= ShapeConfig.Ids.size()) return ShapeConfig.Ids;
    IntList groups = ShapeConfig.Ids.Keys();
    std::ranges::sort(groups);
    GroupTable table;
    // With 3 kinds and groups 1 to 5 of 3 balloons each, group 4 joins 1 and group 5 joins 2,
    // giving 6, 6 and 3. The total stays the same, and sorting makes the pairing independent of
    // the table's order.
    for (size_t i = 0; i < groups.size(); ++i) table[groups[i % _types.size()]] += ShapeConfig.Ids.at(groups[i]);
    return table;
}

// Groups count from 1 and kinds from 0. With 3 kinds, group 3 gets the third kind, while groups 0
// and 4 fall back on the first.
int UIBalloonGameControl::GetTileType(int group) const {
    return _types.at(group >= 1 && group <= std::ssize(_types) ? group - 1 : 0);
}

}  // namespace HotFix
