/*
 * Turns balloons popped in won levels into progress on a reward ladder. One implementation serves
 * all three passes: ColumnsOf binds each to its own ladder columns and saved fields, and the
 * methods work through that binding. OnGameVictory feeds AddExp, which moves level and exp, and
 * the reward checks read those. What the collection bar has shown is saved separately, so the
 * display may lag behind the real progress.
 */
#include "game/managers/events/balloonpass/BalloonPassActivity.h"

#include "game/config/ConfigMgr.h"
#include "game/managers/Grant.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {

const ConfigTable<TCollectBalloonReward>& Ladder() {
    return Config().cfgTCollectBalloonReward;
}

bool IsDoubleTime(ItemID item) {
    return item >= ItemID::DoubleBalloons1 && item <= ItemID::DoubleBalloons3;
}

}  // namespace

// _columns has to stay declared before _claimed, whose initializer reads the saved text through
// it.
BalloonPassActivity::BalloonPassActivity(EActivityType type)
    : ActivityBase(type), _columns(ColumnsOf(type)), _claimed(_columns.claimed) {}

BalloonPassActivity::Columns BalloonPassActivity::ColumnsOf(EActivityType type) {
    using Row = TCollectBalloonReward;
    auto& saved = DB::BalloonPassData();
    // clang-format off
    if (type == EActivityType::BalloonPass1) {
        return {0, &Row::Balloon_1, &Row::Items_1, saved.NewCurLevel_1, saved.NewCurLevelExp_1,
                saved.NewClaimedNormalRewardList_1, saved.NewLastShowLevel_1, saved.NewShowLevelExp_1,
                saved.NewDoubleCollectEndTime_1};
    }
    if (type == EActivityType::BalloonPass2) {
        return {1, &Row::Balloon_2, &Row::Items_2, saved.NewCurLevel_2, saved.NewCurLevelExp_2,
                saved.NewClaimedNormalRewardList_2, saved.NewLastShowLevel_2, saved.NewShowLevelExp_2,
                saved.NewDoubleCollectEndTime_2};
    }
    return {2, &Row::Balloon_3, &Row::Items_3, saved.NewCurLevel_3, saved.NewCurLevelExp_3,
            saved.NewClaimedNormalRewardList_3, saved.NewLastShowLevel_3, saved.NewShowLevelExp_3,
            saved.NewDoubleCollectEndTime_3};
    // clang-format on
}

void BalloonPassActivity::SetUp() {
    _balloonId = Tuning().CollectBalloonActivityBalloonTypes.at(_columns.kindIndex);
    // A pass already running at start-up gets no new OnOpen, so listening is resumed here.
    if (IsOpen() || IsJoin()) ListenForWins();
}

void BalloonPassActivity::OnReset() {
    _claimed.Clear();
    _columns.level = 0;
    _columns.exp = 0;
    // With -1, ShowLevel yields 0, the first row of the ladder.
    _columns.lastShowLevel = -1;
    _columns.showExp = 0;
    _columns.doubleEndTime = 0;
}

void BalloonPassActivity::OnGameVictory(const GameStatisticsData& win) {
    const auto popped = win.StatisticsBalloons.find(_balloonId);
    // Listening starts at Open, but balloons count only once the pass is joined.
    if (IsJoin() && popped != win.StatisticsBalloons.end()) AddExp(popped->second);
}

int BalloonPassActivity::CurLevelExpLimit() const {
    return LimitOf(Ladder().At(CurLevel()));
}

bool BalloonPassActivity::IsReachMaxLevel() const {
    return CurLevel() + 1 >= Ladder().Count() && CurLevelExp() >= CurLevelExpLimit();
}

// Climbs as many levels as the balloons pay for. With limits 10 and 20 and 7 collected, 8 balloons
// in double time count as 16: the 23 pay for the first level and leave 13 on the second. On the
// last level the count is held at its limit.
void BalloonPassActivity::AddExp(int exp) {
    if (IsDoubleCollect()) exp *= 2;
    int collected = CurLevelExp() + exp;
    while (collected >= CurLevelExpLimit()) {
        if (!Ladder().Find(CurLevel() + 1)) {
            collected = CurLevelExpLimit();
            break;
        }
        collected -= CurLevelExpLimit();
        ++_columns.level;
        // A level without a positive limit would be passed at no cost, so the climb stops there
        // for this call.
        if (CurLevelExpLimit() <= 0) break;
    }
    _columns.exp = collected;
    // Balloons for the bar are counted after doubling, and no longer once the ladder is full.
    if (!IsReachMaxLevel()) _tempExp += exp;
}

void BalloonPassActivity::AddDoubleTime(int minutes) {
    // Running time is extended, expired time starts from now: adding 15 minutes to 5 that remain
    // gives 20, otherwise 15.
    _columns.doubleEndTime = std::max(DoubleCollectEndTime(), Clock::Now()).AddMinutes(minutes).Ticks;
}

bool BalloonPassActivity::HasUnlockNormalReward() const {
    return std::ranges::any_of(Ladder(), [this](const TCollectBalloonReward& row) {
        // A level's reward unlocks when the level is left behind. The last one is never left, so a
        // full ladder unlocks it instead.
        return (row.ID < CurLevel() || IsReachMaxLevel()) && !IsClaimedNormalReward(row.ID);
    });
}

void BalloonPassActivity::ClaimNormalReward(int id) {
    const IntGrid& rewards = RewardOf(Ladder().At(id));
    // The claim is recorded before anything is granted, so a repeated call grants nothing.
    if (!_claimed.Claim(id)) return;
    for (const IntList& reward : rewards) {
        Grant({reward}, ItemPlacement::ballooncollect);
        // For a double-time item the amount is also the number of minutes, and the time starts
        // running with the claim.
        if (IsDoubleTime(ToItem(reward.at(0)))) AddDoubleTime(reward.at(1));
    }
    OnClaimNormalReward();
}

int BalloonPassActivity::ShowLevel() const {
    return std::min(LastShowLevel() + 1, Ladder().Count() - 1);
}

const TCollectBalloonReward& BalloonPassActivity::ShowLevelRewardConfig() const {
    return Ladder().At(ShowLevel());
}

}  // namespace HotFix
