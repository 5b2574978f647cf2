/*
 * Fills the members of ConfigMgr from JSON text. LoadAll makes a TableFile for each member,
 * pairing a file name taken from the row type with a function that writes into that member. Read
 * parses the text and calls the function, which converts either a single object or, through
 * ToTable, one row after another. Errors gain context on their way out, first the row key and then
 * the path. LoadAlternativeLevels has to run after LoadAll, which would otherwise overwrite its
 * levels.
 */
#include "game/config/ConfigMgr.h"

#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/util/StringExtensions.h"
#include "framework/config/ConfigHelper.h"
#include "framework/sound/SoundExtend.h"

namespace HotFix {
namespace {

// Builds a fresh table, so a row that fails to convert leaves the table being replaced as it was.
template <class Row>
ConfigTable<Row> ToTable(const Json& rows) {
    ConfigTable<Row> table;
    for (const auto& [key, row] : rows.items()) {
        try {
            table.Put(key, FromJson<Row>(row));
        } catch (const std::exception& cause) {
            // Read adds the path in front, so a bad row 12 is reported as the path, then "is
            // malformed: row 12:" and the cause.
            throw std::runtime_error(fmt::format("row {}: {}", key, cause.what()));
        }
    }
    return table;
}

/// One file and the member of ConfigMgr that it fills.
struct TableFile {
    // Not explicit, so that the list in LoadAll can name the members directly. The lambda refers
    // to the member itself and not to a copy, so the member must outlive the TableFile.
    template <class Row>
    TableFile(ConfigTable<Row>& table)
        : name(SimpleName<Row>()), fill([&](const Json& json) { table = ToTable<Row>(json); }) {}
    // For a table that is one object: the whole file becomes a single record, with no row keys.
    template <Record Row>
    TableFile(Row& constants)
        : name(SimpleName<Row>()), fill([&](const Json& json) { constants = FromJson<Row>(json); }) {}

    void Read(const std::string& path, const std::string& text) const {
        try {
            const Json json = Json::parse(text);
            // Thrown inside the try, so that this message gets the path as well.
            if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
            fill(json);
        } catch (const std::exception& cause) {
            throw std::runtime_error(fmt::format("{} is malformed: {}", path, cause.what()));
        }
    }

    std::string name;
    std::function<void(const Json&)> fill;
};

// Looks the row up on each call and copies its values out, so the caller holds no pointer into the
// table. An unknown id gives an empty optional.
std::optional<SoundRow> FindSound(int id) {
    const TSound* row = Config().cfgTSound.Find(id);
    return row ? std::optional(SoundRow{row->SoundName, row->Volume, row->Interval}) : std::nullopt;
}

}  // namespace

ConfigMgr& ConfigMgr::Instance() {
    return Single<ConfigMgr>();
}

Task<> ConfigMgr::LoadAll() {
    // A new table needs an entry here besides its member in the class; without one it stays empty.
    const std::vector<TableFile> files{cfgTActivity,
                                       cfgTActivityConstant,
                                       cfgTActivityRes,
                                       cfgTAllTimeTask,
                                       cfgTBackGround,
                                       cfgTBalloonType,
                                       cfgTBalloonUnlock,
                                       cfgTBuff,
                                       cfgTBundleActivity,
                                       cfgTBundleConstant,
                                       cfgTChallengeLevel,
                                       cfgTChallengeStarBoxReward,
                                       cfgTCollectBalloonReward,
                                       cfgTConstant,
                                       cfgTGuideStep,
                                       cfgTHiddenTempleGem,
                                       cfgTHiddenTempleMap,
                                       cfgTInfiniteReward,
                                       cfgTItemList,
                                       cfgTLanguageList,
                                       cfgTLeagueReward,
                                       cfgTLevel,
                                       cfgTLoginReward,
                                       cfgTLuckyStarReward,
                                       cfgTLuckyWheel,
                                       cfgTMainLevelPassReward,
                                       cfgTMainLevelRandomReward,
                                       cfgTMainLevelVideoBoxReward,
                                       cfgTNameList,
                                       cfgTNewLuckyWheel,
                                       cfgTRankChest,
                                       cfgTRankReward,
                                       cfgTRankScore,
                                       cfgTRewardList,
                                       cfgTRiseUp,
                                       cfgTShapeLevel,
                                       cfgTShopItemList,
                                       cfgTSound,
                                       cfgTStarChest,
                                       cfgTStore,
                                       cfgTSystem,
                                       cfgTVideoReward,
                                       cfgTWeeklyTask};
    for (const TableFile& file : files) {
        const std::string path = ConfigHelper::GetPath(file.name);
        file.Read(path, co_await ConfigHelper::ReadAsync(path));
    }
    // Reached only when no file has failed, so FindSound is not installed before cfgTSound is
    // filled.
    SoundExtend::SetLookup(&FindSound);
}

Task<> ConfigMgr::LoadAlternativeLevels() {
    const std::string path = ResPathUtils::GetConfigPath("TLevel_1", "0", ".json");
    const Ref<TextAsset> asset = co_await ResourceManager::LoadAssetAsync<TextAsset>(path);
    // Replaces the whole table, so pointers to the earlier TLevel rows do not survive; run it
    // before anything keeps one. A malformed file throws and leaves the earlier levels in place.
    if (asset && StringExtensions::IsValid(asset->text)) TableFile(cfgTLevel).Read(path, asset->text);
}

}  // namespace HotFix
