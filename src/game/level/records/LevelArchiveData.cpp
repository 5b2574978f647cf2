/*
 * Turns a running play into JSON text in the user's data, and that text back into a save to resume
 * from. Writing goes from Capture through IsWinnable to Append; reading parses the text, matches
 * level and versions, and then lets IsSound judge the content. Both ask KeepsSaves first and both
 * apply IsWinnable, so a board that does not come out in triples is neither stored nor resumed.
 */
#include "game/level/records/LevelArchiveData.h"

#include "core/Logger.h"
#include "core/bundles/AssetBundleVersion.h"
#include "engine/base/Json.h"
#include "engine/platform/Device.h"
#include "game/config/ConfigMgr.h"
#include "game/level/UIBalloonGameControl.h"
#include "game/level/board/BalloonGameMapHelper.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"

namespace HotFix {
namespace {

// Once this turns false for a player, a stored save is ignored rather than erased, since reading
// and writing both stop before touching it.
bool KeepsSaves() {
    return !RuntimeUtils::IsNewUser() && !DB::User().IsPayUser();
}

int64_t AssetVersion() {
    return AssetBundleVersion::Instance().LastestAssetVersion();
}

// GiftBalloons stays empty here, so IsPossible refuses a gift kind among the slot balloons.
LevelBalloonGrid BarGrid(const Balloon& balloon) {
    return {.Layer = balloon.Z,
            .Row = balloon.Y,
            .Col = balloon.X,
            .BalloonType = balloon.BalloonID(),
            .Group = balloon.GroupId,
            .IsDelete = balloon.IsDelete()};
}

LevelBalloonGrid BoardGrid(const Balloon& balloon) {
    LevelBalloonGrid grid = BarGrid(balloon);
    grid.IsQuestionBalloon = balloon.FunctionType == BalloonFunctionType::Question;
    grid.IsOutSideBalloon = balloon.IsOutSideBalloon;
    grid.IceLayer = balloon.IceLayer;
    grid.GiftBalloons = balloon.GiftBalloons;
    if (const auto partner = balloon.BindVineBalloon(); partner && balloon.IsMainVine) {
        // The values follow BalloonBindGrid's field order of Layer, Row, Col, hence Z, Y, X.
        grid.BindGrid = {partner->Z, partner->Y, partner->X};
    }
    return grid;
}

LevelArchiveData Capture(const UIBalloonGameControl& control) {
    LevelArchiveData save{.Level = control.Level,
                          .StartNum = control.StarNum,
                          .DeleteBalloonCount = control.DeleteBalloonCount,
                          .Time = control.Time,
                          .CostTime = control.CostTime,
                          .GameTotalTime = control.LevelConfig.Time,
                          .ReviveCount = control.ReviveCount,
                          .VideoReviveCount = control.VideoReviveCount,
                          .TotalBalloons = control.TotalBalloons,
                          .ShapeLevels = control.DictShapeLevel,
                          .ShapeConfigId = control.ShapeConfigId,
                          .AppVersion = Device::AppVersion(),
                          .LastestAssetVersion = AssetVersion()};
    save.Balloons.reserve(control.Layers.size());
    for (const auto& balloon : control.Layers) save.Balloons.push_back(BoardGrid(*balloon));
    for (const auto& balloon : control.Slots.All()) save.SlotBalloons.push_back(BarGrid(*balloon));
    return save;
}

/// Whether every kind, with what the gifts hold, comes to whole triples.
bool IsWinnable(const LevelArchiveData& save) {
    // A gift counts for its contents and not for its own kind: one holding 4, 4 and 7 adds two to
    // kind 4 and one to kind 7. With triples of three, the rest must then supply at least one more
    // 4 and two more 7s. Deleted grids add nothing, gifts included.
    std::map<int, int> counts;
    for (const auto* grids : {&save.Balloons, &save.SlotBalloons}) {
        for (const LevelBalloonGrid& grid : *grids) {
            if (grid.IsDelete) continue;
            if (!grid.GiftBalloons) {
                ++counts[grid.BalloonType];
                continue;
            }
            for (const int kind : *grid.GiftBalloons) ++counts[kind];
        }
    }
    return std::ranges::all_of(counts, [](const auto& entry) { return entry.second % TripleSize == 0; });
}

bool IsPossible(const LevelBalloonGrid& grid) {
    constexpr int MostLayers = 64;
    const auto& kinds = Config().cfgTBalloonType;
    const TBalloonType* kind = kinds.Find(grid.BalloonType);
    if (!kind || grid.IceLayer < 0 || grid.IceLayer > Balloon::FullIce) return false;
    // Saved layers count from 1 but are passed to IsOutside from 0, so layer 1 goes in as 0.
    if (grid.Layer < 1 || BalloonGameMapHelper::IsOutside(grid.Col, grid.Row, grid.Layer - 1, MostLayers)) return false;
    // A gift must carry a list, and a balloon of another function must not. The list may be empty,
    // but each id in it has to be in the table.
    if (static_cast<BalloonFunctionType>(kind->FunctionType) != BalloonFunctionType::Gift) return !grid.GiftBalloons;
    return grid.GiftBalloons && std::ranges::all_of(*grid.GiftBalloons, [&](int id) { return kinds.Find(id); });
}

/// Whether a real play could have left this save.
bool IsSound(const LevelArchiveData& save) {
    constexpr int Plenty = 1'000'000;
    // Accepts 0 to 1,000,000 inclusive. A time that is NaN fails too, because both comparisons are
    // false for it.
    const auto isCount = [](auto value) { return value >= 0 && value <= Plenty; };
    return isCount(save.Time) && isCount(save.CostTime) && save.GameTotalTime > 0 &&
           std::ranges::all_of(std::array{save.StartNum, save.DeleteBalloonCount, save.GameTotalTime, save.ReviveCount,
                                          save.VideoReviveCount, save.TotalBalloons},
                               isCount) &&
           std::ranges::all_of(save.Balloons, IsPossible) && std::ranges::all_of(save.SlotBalloons, IsPossible) &&
           IsWinnable(save);
}

/// Writes JSON text without building a document first, which is ten times faster: a play is saved at every landing.
template <class T>
void Append(std::string& text, const T& value) {
    // Each element leaves a comma behind it, and the last one is removed here: {"Row":1,"Col":2,
    // becomes {"Row":1,"Col":2}. An empty list ends in its opening bracket and loses nothing.
    const auto close = [&](char bracket) {
        if (text.back() == ',') text.pop_back();
        text += bracket;
    };
    // Has to come before the integral branch, since bool is an integral type too and would be
    // written as 0 or 1.
    if constexpr (std::same_as<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        text += std::to_string(value);
    } else if constexpr (requires { value.has_value(); }) {
        value ? Append(text, *value) : void(text += "null");
    } else if constexpr (Record<T>) {
        text += '{';
        ForEachField(value, [&](const char* name, const auto& field) {
            text.append(1, '"').append(name).append("\":");
            Append(text, field);
            text += ',';
        });
        close('}');
    } else if constexpr (std::same_as<T, std::vector<LevelBalloonGrid>>) {
        text += '[';
        for (const LevelBalloonGrid& grid : value) {
            Append(text, grid);
            text += ',';
        }
        close(']');
    } else {
        text += ToJsonText(value);
    }
}

}  // namespace

std::optional<LevelArchiveData> LevelArchiveData::ReadArchiveData(LevelType levelType, int level) {
    const std::string* text = KeepsSaves() ? DB::User().ArchiveLevelData.Find(static_cast<int>(levelType)) : nullptr;
    if (!text || text->empty()) return std::nullopt;

    auto save = TryParseJson<LevelArchiveData>(*text);
    if (save) {
        const bool applies = save->Level == level && save->AppVersion == Device::AppVersion() &&
                             save->LastestAssetVersion == AssetVersion();
        // A save for another level or version, or with no balloon left on the board, is no error
        // and goes unlogged. An empty balloon list counts as none left, because all_of holds for
        // it.
        if (!applies || std::ranges::all_of(save->Balloons, &LevelBalloonGrid::IsDelete)) return std::nullopt;
        if (IsSound(*save)) return save;
    }
    // Reached both when the text does not parse and when IsSound refuses the result.
    Logger::LogError("[LevelSaveData.ReadArchiveData() => 读取关卡数据出错]");
    return std::nullopt;
}

void LevelArchiveData::WriteArchiveLevel(const UIBalloonGameControl& control) {
    if (!KeepsSaves()) return;
    if (control.IsDecided()) return ClearArchiveLevel(control.Type);
    try {
        // The text is complete before the user's data is touched, so an exception while capturing
        // or encoding leaves the previous save in place and is only logged.
        const LevelArchiveData save = Capture(control);
        // The magic stick changes a triple one balloon at a time. Until it is through, the last save is the better one.
        if (!IsWinnable(save)) return;
        std::string text;
        Append(text, save);
        DB::User().WriteLevelArchiveData(static_cast<int>(control.Type), std::move(text));
    } catch (const std::exception&) {
        Logger::LogError("[LevelSaveData.ReadArchiveData() => 存储关卡数据出错]");
    }
}

// Does not ask KeepsSaves, so a direct call acts for new and paying players as well.
void LevelArchiveData::ClearArchiveLevel(LevelType levelType) {
    DB::User().WriteLevelArchiveData(static_cast<int>(levelType), "");
}

}  // namespace HotFix
