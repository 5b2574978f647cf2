/*
 * Leads the player into levels and activity dialogs and answers questions about the player's
 * group. OpenBooster records the level type and either shows the picker or goes straight to
 * PlayGame, which checks the hearts before it starts or restarts a level. The new-user flag is
 * shared state that ParseUserIsNewUser fills from the installed version; until then IsNewUser is
 * false.
 */
#include "game/player/RuntimeUtils.h"

#include "core/resources/ResourceManager.h"
#include "core/util/StringExtensions.h"
#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/Screens.h"
#include "game/player/DB.h"
#include "game/player/models/BoosterDataModel.h"
#include "game/player/models/HeartDataModel.h"

namespace HotFix {
namespace {

constexpr std::array kNewUserVersion{1, 4, 0};

struct State {
    LevelType levelType = LevelType::Main;
    bool isNewUser = false;
};

const char* PlacementOf(LevelType levelType, BoosterDialogSource source) {
    // The source is tested first, so a challenge level entered from NextLevel still gets
    // LevelComplete.
    if (source == BoosterDialogSource::NextLevel) return RuntimeUtils::LevelComplete;
    return levelType == LevelType::Challenge ? RuntimeUtils::ChallengePlacement : RuntimeUtils::MainPlacement;
}

// The first number that differs decides; numbers that one side lacks are not compared.
bool IsNewUserVersion(const IntList& version) {
    const auto [own, wanted] = std::ranges::mismatch(version, kNewUserVersion);
    // Either list running out counts as new, and testing the ends first keeps the dereference
    // valid. Against 1.4.0, 1.3.9 fails at 3 against 4, 2.0 passes at 2 against 1, and 1.4 passes
    // because nothing differs.
    return own == version.end() || wanted == kNewUserVersion.end() || *own > *wanted;
}

}  // namespace

void RuntimeUtils::OpenBooster(int level, HotFix::LevelType levelType, BoosterDialogSource source) {
    Single<State>().levelType = levelType;
    const auto param = BoosterViewParam::Build({level, levelType, PlacementOf(levelType, source)}, source);
    if (source == BoosterDialogSource::Revive || BoosterDataModel::Instance().BoosterUnlock()) {
        Screens::I().ShowBoosterPicker(param);
    } else {
        PlayGame(param);
    }
}

bool RuntimeUtils::PlayGame(BoosterViewParam param) {
    HeartDataModel& hearts = HeartDataModel::Instance();
    if (!hearts.CanEnterGame()) {
        Screens::I().ShowHearts();
        return false;
    }
    // Reached only when the hearts allow entry, so a refused start does not trigger this reset.
    hearts.ResetLevelUseHeart();
    if (param.BoosterSource == BoosterDialogSource::Revive) {
        Global::DispatchEvent(GameReplay, param.GameParam);
    } else {
        Screens::I().OpenLevel(param.GameParam);
    }
    return true;
}

LevelType RuntimeUtils::LevelType() {
    return Single<State>().levelType;
}

void RuntimeUtils::ShowActivityView(EActivityType type) {
    using enum EActivityType;
    constexpr std::array withDialog{ScoreLeague,  FireworkRush, InfiniteReward, BattlePass, BalloonChallenge,
                                    BalloonPass1, BalloonPass2, BalloonPass3,   Treasure,   RiseUp};
    if (std::ranges::find(withDialog, type) != withDialog.end()) Screens::I().ShowActivity(type);
}

void RuntimeUtils::ParseUserIsNewUser() {
    const auto version = StringExtensions::ToListInt(DB::User().SetupAppVer(), '.');
    // A version that cannot be parsed gives no list and counts as not new.
    Single<State>().isNewUser = version && IsNewUserVersion(*version);
}

bool RuntimeUtils::IsNewUser() {
    return Single<State>().isNewUser;
}

bool RuntimeUtils::PayUserNoRV() {
    return DB::User().IsPayUser && Config().cfgTConstant.PayUserNoRV;
}

bool RuntimeUtils::IsNormalGrayLabel() {
    return DB::User().UserGrayLabel >= Config().cfgTConstant.AbTestRate;
}

int RuntimeUtils::GetDynamicDifficultyNegativeSubValue() {
    const IntList& byGroup = Config().cfgTConstant.DynamicDifficultyNegativeSubValue;
    // A list with a single value serves both groups; with two or more, the normal group takes
    // index 0 and the other index 1.
    return byGroup.at(byGroup.size() < 2 || IsNormalGrayLabel() ? 0 : 1);
}

std::string RuntimeUtils::GetLevelShapePath(const std::string& shapeId) {
    const std::string folder = IsNormalGrayLabel() ? "Levels/" : "Levels_1/";
    const std::string path = folder + shapeId + ".json";
    // The fallback stays in the group's own folder.
    return ResourceManager::AssetExists(path) ? path : folder + "Level_00001.json";
}

}  // namespace HotFix
