/*
 * Builds groups of simulated opponents from the count tables and works out their scores on demand
 * from saved data. Creation rolls a table row for each opponent, then its active hours and
 * maximum, and stores the opponents by token beside a group that lists those tokens. Later calls
 * go from the group's name through the tokens to the opponents, so both tables must change
 * together. The curve is computed from the elapsed hours the caller passes; pushed points are kept
 * apart in ExtScore.
 */
#include "game/managers/opponents/AIMgr.h"

#include "core/Logger.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/TokenGeneratorUtils.h"

namespace HotFix {

namespace {

using GroupType = AIMgr::GroupType;

constexpr int kHoursPerDay = 24;
/// An opponent earns the share of an active hour over this many hours.
constexpr float kEarningTime = 0.5f;

// Both ends can be drawn; the integer Random::Range leaves out its upper bound, hence the + 1.
int RandomFromTo(int first, int last) {
    return Random::Range(first, last + 1);
}

/// Where a group's columns are in the table.
struct Recipe {
    const IntGrid& counts;
    const IntList& activeHours;
    const IntGrid* scoreRanges = nullptr;  // the leagues and the charts have formulas instead
};

// The recipe refers to the config table instead of copying it, so it is valid only as long as that
// table.
Recipe RecipeOf(GroupType type) {
    const TActivityConstant& table = Config().cfgTActivityConstant;
    switch (type) {
        case GroupType::Test:
        case GroupType::Bronze: return {table.BronzeBotGroupNum, table.BotActiveHour};
        case GroupType::Aircraft: return {table.SilverBotGroupNum, table.BotActiveHour, &table.ARHighestScore};
        case GroupType::Firework: return {table.FRBotGroupNum, table.FRBotActiveHour, &table.FRHighestScore};
        case GroupType::BalloonChallenge: return {table.BCBotGroupNum, table.BCBotActiveHour, &table.BCHighestScore};
        case GroupType::Charts: return {table.RankBotGroupNum, table.RankBotActiveHour};
        default:  // The higher leagues share the silver counts.
            return {table.SilverBotGroupNum, table.BotActiveHour};
    }
}

// Groups with score ranges draw a whole number between the two ends, given in either order.
// std::minmax returns references, so its arguments must outlive this line, as the table entries
// do.
float RollMaxScore(GroupType type, int row) {
    if (type == GroupType::Charts) return AIMgr::GetChartsMaxScore(type, row);
    const IntGrid* ranges = RecipeOf(type).scoreRanges;
    if (!ranges) return AIMgr::GetRankScoreMaxScore(type, row);
    const auto [low, high] = std::minmax(ranges->at(row).at(0), ranges->at(row).at(1));
    return static_cast<float>(RandomFromTo(low, high));
}

/// The row of the count table for each opponent to be made, the lower rows first.
IntList RollRows(GroupType type, int limit) {
    IntList rows;
    int row = 0;
    // Each range says how many opponents its row gets. Ranges [2, 2] and [3, 3] give the rows 0,
    // 0, 1, 1, 1; a row that draws none still uses up its number.
    for (const IntList& range : RecipeOf(type).counts) {
        rows.insert(rows.end(), std::max(0, RandomFromTo(range.at(0), range.at(1))), row++);
    }
    // A limit of 4 cuts that example to 0, 0, 1, 1. A limit of 0 or less still leaves one opponent
    // if any was rolled.
    rows.resize(std::min<size_t>(rows.size(), std::max(limit, 1)));
    return rows;
}

// BlotType keeps the row, so that ResetAIGroup can roll a new maximum from the same one.
PlayerAI MakeOpponent(GroupType type, int row, int activityTime) {
    return {.Token = TokenGeneratorUtils::GetNewToken(),
            .Name = TokenGeneratorUtils::NewPlayerName(false),
            .BlotType = row,
            .ActTimePoints = AIMgr::GetActivityTimePoints(activityTime, RecipeOf(type).activeHours),
            .MaxScore = RollMaxScore(type, row)};
}

void SaveGroup(GroupType type, const std::vector<PlayerAI>& opponents) {
    AIGroup group{.Name = NameOf(type)};
    for (const PlayerAI& opponent : opponents) {
        group.Ais.push_back(opponent.Token);
        DB::AI().SetAiData(opponent.Token, opponent);
    }
    DB::AI().SaveAiData();
    DB::AI().GroupData.Set(NameOf(type), std::move(group));
}

/// The saved opponents of a group, in order, to be changed in place.
std::vector<PlayerAI*> MembersOf(GroupType type) {
    // The pointers lead into the saved table, so don't hold them while opponents are added or
    // erased. A token without an opponent is skipped, which moves up the positions after it.
    std::vector<PlayerAI*> members;
    if (const AIGroup* group = DB::AI().GroupData.Find(NameOf(type))) {
        for (const int64_t token : group->Ais) {
            if (PlayerAI* opponent = DB::AI().AiData.Edit().Find(token)) members.push_back(opponent);
        }
    }
    return members;
}

// Each active hour is worth an equal share, earned evenly over kEarningTime. With a maximum of 100
// and hours 2, 8, 14, 20 a share is 25: at 8.25 the score is 25 + 25 / 0.5 * 0.25 = 37.5, and from
// 8.5 until 14 it rests at 50. The hours must ascend.
float CurveScore(const PlayerAI& opponent, float time) {
    const FloatList& points = opponent.ActTimePoints;
    const auto next = std::ranges::find_if(points, [&](float point) { return time < point; });
    // This also catches an empty list, which would otherwise lead to a division by zero and a step
    // before its start.
    if (next == points.begin()) return 0;

    const float share = opponent.MaxScore / static_cast<float>(points.size());
    const auto passed = static_cast<float>(next - points.begin());
    const float sinceLast = time - *std::prev(next);
    if (sinceLast >= kEarningTime) return next == points.end() ? opponent.MaxScore : share * passed;
    if (sinceLast >= 0) return share * (passed - 1) + share / kEarningTime * sinceLast;

    // The hour before `next` is not later than `time`, so an ordinary number can't get here; a NaN
    // can, as its comparisons are false.
    Logger::LogError("不应该出现的情况");
    return 0;
}

}  // namespace

void AIMgr::CreateAIGroup(GroupType type, int activityTime, int boltNum) {
    if (type < GroupType::Bronze || type > GroupType::Charts) type = GroupType::Test;
    // SaveGroup replaces the token list, so without this the old opponents would stay in the table
    // with no group to find them by.
    RemoveAIGroup(type);
    std::vector<PlayerAI> opponents;
    for (const int row : RollRows(type, boltNum)) opponents.push_back(MakeOpponent(type, row, activityTime));
    SaveGroup(type, opponents);
}

Task<> AIMgr::CreateAIGroupAsync(GroupType type, int activityTime, int boltNum) {
    if (type != GroupType::Charts) co_return;
    RemoveAIGroup(type);
    // They stay out of the table until all are made, so that quitting half-way leaves no strays in the save.
    std::vector<PlayerAI> opponents;
    // The rows are rolled once, before the first wait; the old group is already gone by then.
    for (const int row : RollRows(type, boltNum)) {
        co_await NextFrame();
        opponents.push_back(MakeOpponent(type, row, activityTime));
    }
    SaveGroup(type, opponents);
}

void AIMgr::RemoveAIGroup(GroupType groupName) {
    auto& saved = DB::AI();
    const AIGroup* group = saved.GroupData.Find(NameOf(groupName));
    if (!group) return;
    for (const int64_t token : group->Ais) saved.AiData.Edit().erase(token);
    saved.SaveAiData();
    // The group goes last because the loop above still reads its tokens.
    saved.GroupData.Remove(NameOf(groupName));
}

bool AIMgr::ExistAIGroup(GroupType type) {
    return DB::AI().GroupData.Contains(NameOf(type));
}

// Token, name and row stay, so the mix of strengths is the one rolled at creation. The charts'
// hours and formula apply whichever group is passed.
void AIMgr::ResetAIGroup(GroupType groupType, int activeTime) {
    for (PlayerAI* opponent : MembersOf(groupType)) {
        opponent->ActTimePoints = GetActivityTimePoints(activeTime, Config().cfgTActivityConstant.RankBotActiveHour);
        opponent->MaxScore = GetChartsMaxScore(groupType, opponent->BlotType);
        opponent->ExtScore = 0;
    }
}

std::vector<AIMgr::PlayerAIInfo> AIMgr::GetAIInfo(GroupType groupType, float time, bool exceptZero) const {
    std::vector<PlayerAIInfo> infos;
    for (const PlayerAI* opponent : MembersOf(groupType)) {
        const float score = CurveScore(*opponent, time);
        // The test looks at the curve alone, without pushed points. Once entries are left out,
        // positions no longer match those of AddScoreByIndex.
        if (exceptZero && score == 0) continue;
        infos.push_back(
            {opponent->Token, opponent->Name, score, opponent->MaxScore, static_cast<float>(opponent->ExtScore)});
    }
    return infos;
}

void AIMgr::RandomAddScore(GroupType groupType, float numPercent, int min, int max) {
    auto members = MembersOf(groupType);
    if (members.empty()) return;

    const int size = static_cast<int>(members.size());
    // `numPercent` is a fraction: 0.25 of 10 opponents gives 2, rounded down.
    const int lucky = std::min(size, static_cast<int>(static_cast<float>(size) * numPercent));
    for (int index = 0; index < lucky; ++index) {
        // Swapping each pick to the front keeps it out of later draws, so nobody gains twice. Only
        // the local list of pointers is reordered, not the group.
        std::swap(members[index], members[Random::Range(index, size)]);
        members[index]->ExtScore += RandomFromTo(min, max);
    }
    SaveLateInFrame();
}

// One win pushes up to five groups, and each save writes every opponent; once, before the frame commits, is enough.
Task<> AIMgr::SaveLateInFrame() {
    // The first call sets the flag and waits; later ones find it set and leave their points to
    // that save. It is cleared before saving, so that a later push asks for a new save.
    if (std::exchange(_isSaveDue, true)) co_return;
    co_await LateInFrame();
    _isSaveDue = false;
    DB::AI().SaveAiData();
}

void AIMgr::AddScoreByIndex(GroupType groupType, int index, int score) {
    if (!ExistAIGroup(groupType)) return;
    MembersOf(groupType).at(index)->ExtScore += score;
    DB::AI().SaveAiData();
}

FloatList AIMgr::GetActivityTimePoints(int activityTotalTime, const IntList& botActiveHour) {
    FloatList points;
    for (int dayStart = 0; dayStart < activityTotalTime; dayStart += kHoursPerDay) {
        const bool isWholeDay = dayStart + kHoursPerDay <= activityTotalTime;
        const int count = RandomFromTo(botActiveHour.at(0), botActiveHour.at(1));
        for (int slot = 0; slot < count; ++slot) {
            const int spacing = kHoursPerDay / count;
            // The shift stays below the spacing, so the hours keep the ascending order CurveScore
            // needs. Four slots in a whole day start at 0, 6, 12 and 18, each moved by 0 to 5
            // hours. A day cut short gets no shift.
            const int offset = isWholeDay ? Random::Range(0, spacing) : 0;
            points.push_back(static_cast<float>(dayStart + slot * spacing + offset));
        }
    }
    return points;
}

float AIMgr::GetRankScoreMaxScore(GroupType groupType, int type) {
    const TActivityConstant& table = Config().cfgTActivityConstant;
    const bool isLeague = groupType >= GroupType::Bronze && groupType <= GroupType::Legend;
    // Bronze is 1 in the enum, so the five leagues use entries 0 to 4; other groups fall back to
    // entry 0.
    const auto highest = static_cast<float>(table.LeagueHighestScore.at(isLeague ? ToInt(groupType) - 1 : 0));
    const FloatList& factors = table.BronzeBotScore.at(type);  // All tiers share them.
    const auto [low, high] = std::minmax(factors.at(0), factors.at(1));
    return Random::Range(low * highest, high * highest + 0.0001f);
}

// Two rolls are multiplied: a highest score drawn anew for each opponent, and a factor from the
// range of its row.
float AIMgr::GetChartsMaxScore(GroupType, int type) {
    const TActivityConstant& table = Config().cfgTActivityConstant;
    const int highest = Random::Range(table.RankHighestScore.at(0), table.RankHighestScore.at(1));
    const FloatList& factors = table.RankBotScore.at(type);
    const auto [low, high] = std::minmax(factors.at(0), factors.at(1));
    return Random::Range(low, high) * static_cast<float>(highest);
}

}  // namespace HotFix
