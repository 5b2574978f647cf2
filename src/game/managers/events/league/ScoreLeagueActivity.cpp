/*
 * Runs a tiered league of the player and 100 AI opponents, in which the score for a win depends on
 * the current streak. _players holds the entries and is saved as JSON text; RankPlayers copies the
 * opponents' names and scores into it from the AI group of the current tier. OnClose ranks the
 * entries, sets a reward or loss flag and announces a promotion. The tier itself changes in the
 * next OnOpen, which reads the old ranks before it clears the list.
 */
#include "game/managers/events/league/ScoreLeagueActivity.h"

#include "core/Logger.h"
#include "engine/base/Json.h"
#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/ScreenEvents.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/league/NameOrder.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

constexpr int kOpponentCount = 100;
constexpr int kOpponentHours = 48;
// With the player there are 101 entries, so only the very last place goes unrewarded.
constexpr int kLastRewardedRank = 100;
constexpr int kLongestStreak = 4;

// SaveData fills the first six fields by position, so their order must match its list.
struct SavedLeague {
    RECORD(SavedLeague);
    FIELD(int64_t, OpenTime);
    FIELD(int64_t, EndTime);
    FIELD(int, LeagueType);
    FIELD(float, OpenHours);
    FIELD(bool, HasUnclaimedReward);
    FIELD(bool, NeedSeeLoseView);
    FIELD(std::vector<ScoreLeaguePlayer>, Players);
};

ScoreLeaguePlayer NewEntry(int64_t id, std::string name, bool isAI) {
    ScoreLeaguePlayer entry;
    entry.PlayerId = id;
    entry.PlayerName = std::move(name);
    // An entry not yet ranked must not pass for a promoted one, so it starts with the worst
    // possible rank.
    entry.Rank = std::numeric_limits<int>::max();
    entry.IsAI = isAI;
    return entry;
}

bool RanksAhead(const Ref<ScoreLeaguePlayer>& one, const Ref<ScoreLeaguePlayer>& other) {
    if (one->Score != other->Score) return one->Score > other->Score;
    return NameSortKey(one->PlayerName) < NameSortKey(other->PlayerName);
}

}  // namespace

void ScoreLeagueActivity::SetUp() {
    LoadData();
    RegisterEvent();
}

void ScoreLeagueActivity::RegisterEvent() {
    ListenForWins();
    Global::AddEventListener(GlobalEvent::GameFail, {this, &ScoreLeagueActivity::OnGameFail});
    ScreenEvents::ModifyName.AddListener({this, &ScoreLeagueActivity::OnModifyPlayerName});
}

void ScoreLeagueActivity::UnRegisterEvent() {
    StopListeningForWins();
    Global::RemoveEventListener(GlobalEvent::GameFail, {this, &ScoreLeagueActivity::OnGameFail});
    ScreenEvents::ModifyName.RemoveListener({this, &ScoreLeagueActivity::OnModifyPlayerName});
}

void ScoreLeagueActivity::LoadData() {
    const std::string& text = DB::DBScoreLeague().ScoreLeagueData;
    // No saved text leaves the defaults in place, and so does text that can't be parsed.
    if (text.empty()) return;
    const auto saved = TryParseJson<SavedLeague>(text);
    if (!saved) return Logger::LogError("ScoreLeagueActivity.LoadData() => 联赛存档无法解析");

    _leagueType = static_cast<HotFix::LeagueType>(saved->LeagueType);
    // 30.7 saved hours come back as 30; RankPlayers can raise them again from the clock.
    _openHours = std::trunc(saved->OpenHours);
    _hasUnclaimedReward = saved->HasUnclaimedReward;
    _needSeeLoseView = saved->NeedSeeLoseView;
    for (const auto& entry : saved->Players) AddPlayer(entry);
}

void ScoreLeagueActivity::SaveData() const {
    SavedLeague saved{OpenTimeTicks(), EndTimeTicks(),      ToInt(_leagueType),
                      _openHours,      _hasUnclaimedReward, _needSeeLoseView};
    for (const auto& player : _players) saved.Players.push_back(*player);
    DB::DBScoreLeague().ScoreLeagueData = ToJsonText(saved);
}

Ref<ScoreLeaguePlayer> ScoreLeagueActivity::AddPlayer(const ScoreLeaguePlayer& entry) {
    const auto player = Make<ScoreLeaguePlayer>(entry);
    // Only the player's own entry saves on a score change. The weak reference keeps the entry,
    // which the league holds, from holding the league in turn.
    if (!player->IsAI) player->OnScoreChanged.Add([league = Weak(this)] { league->SaveData(); });
    return _players.emplace_back(player);
}

Ref<ScoreLeaguePlayer> ScoreLeagueActivity::GetPlayerSelf() {
    const auto self = std::ranges::find(_players, false, &ScoreLeaguePlayer::IsAI);
    return self != _players.end() ? *self : AddPlayer(NewEntry(DB::User().Token, DB::User().Name, false));
}

void ScoreLeagueActivity::OnOpen() {
    const AIMgr::GroupType lastOpponents = OpponentGroup();
    // Uses the ranks of the league that just ended, so it must come before _players is cleared. A
    // promotion past Legend is clamped back to Legend.
    const int tier = ToInt(_leagueType) + (CheckLeagueUp(GetPlayerSelf()) ? 1 : 0);
    _leagueType = std::clamp(static_cast<HotFix::LeagueType>(tier), LeagueType::Bronze, LeagueType::Legend);
    // Nobody is demoted, so the opponents left behind would only weigh on every save.
    if (OpponentGroup() != lastOpponents) GlobalMgr::AIMgr().RemoveAIGroup(lastOpponents);
    _openHours = 0;
    _hasUnclaimedReward = false;

    _players.clear();
    GetPlayerSelf();
    // Id 0 marks a free place, which UpdateOpponents fills with a real opponent.
    for (int place = 0; place < kOpponentCount; ++place) AddPlayer(NewEntry(0, Format("player{0}", place), true));
    SaveData();
    Logger::Log(Format("新的联赛开启：{0}", NameOf(_leagueType)));
}

void ScoreLeagueActivity::OnClose() {
    // Ranks first, since the flags and the promotion below depend on the final order.
    RankPlayers();
    const auto self = GetPlayerSelf();
    (self->Rank <= kLastRewardedRank ? _hasUnclaimedReward : _needSeeLoseView) = true;
    if (CheckLeagueUp(self)) Global::DispatchEvent(EVENT_LEAGUE_UP);
    SaveData();
}

void ScoreLeagueActivity::OnGameVictory(const GameStatisticsData&) {
    if (!IsJoin()) return;
    const auto self = GetPlayerSelf();
    if (self->Score == 0) Global::DispatchEvent(EVENT_PLAYER_JOIN);

    // Read before the streak grows: the first win after a loss earns entry 0 of the scores, the
    // second entry 1.
    const int points = PlayerWinStepScore();
    self->AddScore(points);
    _addTempScore += points;
    DB::DBScoreLeague().PlayerWinCount = std::clamp(PlayerWinCount() + 1, 0, kLongestStreak);

    GlobalMgr::AIMgr().RandomAddScore(OpponentGroup(), 0.3f, 1, 5);
    RankPlayers();
}

void ScoreLeagueActivity::OnGameFail() {
    DB::DBScoreLeague().PlayerWinCount = 0;
}

void ScoreLeagueActivity::OnModifyPlayerName() {
    GetPlayerSelf()->SetName(DB::User().Name);
    SaveData();
}

void ScoreLeagueActivity::OnPlayerClaimReward() {
    _hasUnclaimedReward = false;
    SaveData();
    DB::DBScoreLeague().PlayerWinCount = 0;
    CheckUpdateState();
}

void ScoreLeagueActivity::OnLoseViewSeen() {
    _needSeeLoseView = false;
    SaveData();
    CheckUpdateState();
}

int ScoreLeagueActivity::PlayerWinCount() const {
    return DB::DBScoreLeague().PlayerWinCount;
}

int ScoreLeagueActivity::PlayerWinStepScore() const {
    const IntList& scores = Tuning().LeagueMultiScore;
    // A streak of 4 with three scores gives min(4, 2) = 2, the last entry.
    return scores.at(std::max(0, std::min(PlayerWinCount(), static_cast<int>(scores.size()) - 1)));
}

AIMgr::GroupType ScoreLeagueActivity::OpponentGroup() const {
    // Tier values double as group values; a value outside the tiers, as a save could hold, falls
    // back to Bronze.
    const bool isTier = _leagueType >= LeagueType::Bronze && _leagueType <= LeagueType::Legend;
    return isTier ? static_cast<AIMgr::GroupType>(_leagueType) : AIMgr::GroupType::Bronze;
}

void ScoreLeagueActivity::RankPlayers() {
    // The larger value wins, so a clock set back doesn't take the opponents back to an earlier
    // hour.
    _openHours = std::max(HoursSince(OpenTimeTicks()), _openHours);
    UpdateOpponents();
    std::ranges::stable_sort(_players, RanksAhead);
    int rank = 0;
    for (const auto& player : _players) player->Rank = ++rank;
}

void ScoreLeagueActivity::UpdateOpponents() {
    AIMgr& ai = GlobalMgr::AIMgr();
    auto opponents = ai.GetAIInfo(OpponentGroup(), _openHours);
    if (opponents.empty()) {
        ai.CreateAIGroup(OpponentGroup(), kOpponentHours, kOpponentCount);
        opponents = ai.GetAIInfo(OpponentGroup(), _openHours);
    }

    for (const auto& opponent : opponents) {
        auto entry = std::ranges::find(_players, opponent.Id, &ScoreLeaguePlayer::PlayerId);
        // An opponent without an entry takes the first free place; when none is left it is
        // skipped.
        if (entry == _players.end()) entry = std::ranges::find(_players, 0, &ScoreLeaguePlayer::PlayerId);
        if (entry == _players.end()) continue;

        ScoreLeaguePlayer& player = **entry;
        player.PlayerId = opponent.Id;
        player.PlayerName = opponent.Name;
        player.IsAI = true;
        player.Score = static_cast<int>(opponent.CurScore());
    }
}

bool ScoreLeagueActivity::CheckLeagueUp(const Ref<ScoreLeaguePlayer>& player) const {
    const IntList& worstPromotedRanks = Tuning().LeagueRankUpLevel;
    const int tier = ToInt(_leagueType);
    // Tiers count from 1, the list from 0. With limits 30 and 20, tier 2 goes up at rank 20 but
    // not at 21, and tier 3 has no limit, so nobody rises from it.
    return player && tier >= 1 && tier <= std::ssize(worstPromotedRanks) &&
           player->Rank <= worstPromotedRanks[tier - 1];
}

const TLeagueReward* ScoreLeagueActivity::GetRankReward(const Ref<ScoreLeaguePlayer>& player) const {
    for (const TLeagueReward& row : HotFix::Config().cfgTLeagueReward) {
        // Both ends count: a row of 4 and 10 covers ranks 4 to 10.
        const bool coversRank = row.Rank.at(0) <= player->Rank && player->Rank <= row.Rank.at(1);
        if (row.LeagueType == ToInt(_leagueType) && coversRank) return &row;
    }
    return nullptr;
}

}  // namespace HotFix
