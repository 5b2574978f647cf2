/*
 * Counts won levels as stars, turns stars into pass levels and pays two reward tracks. Stars enter
 * through AddExp, which moves the saved level and star count. IsCompleted judges a level from
 * those two values, and the claim checks combine it with the claimed lists and, for the premium
 * track, the purchase. Claims are saved separately for each track, so one level can be claimed on
 * one track and still be open on the other.
 */
#include "game/managers/events/battlepass/BattlePassActivity.h"

#include "game/config/ConfigMgr.h"
#include "game/contracts/Screens.h"
#include "game/managers/Grant.h"
#include "game/player/DB.h"
#include "game/player/models/HeartDataModel.h"

namespace HotFix {

namespace {

constexpr int kLives = 5;
constexpr int kPremiumLives = 8;
constexpr int kUltimateLevels = 5;

const ConfigTable<TLuckyStarReward>& Levels() {
    return Config().cfgTLuckyStarReward;
}

}  // namespace

BattlePassActivity::BattlePassActivity()
    : ActivityBase(EActivityType::BattlePass),
      _claimedNormal(DB::BattlePassData().ClaimedNormalRewardList),
      _claimedAdv(DB::BattlePassData().ClaimedAdvRewardList) {}

void BattlePassActivity::SetUp() {
    // An update may have shortened the pass.
    if (!Levels().Find(CurLevel()) && !Levels().Empty()) DB::BattlePassData().CurLevel = Levels().Rows().back().ID;
    HeartDataModel::Instance().UpdateHeartMax(IsBuyPremium() ? kPremiumLives : kLives);
    // A pass joined in an earlier session sees no state change at start-up, so its hook is called
    // by hand.
    if (IsJoin()) OnJoin();
}

void BattlePassActivity::OnJoin() {
    ListenForWins();
    // Adds nothing, but settles stars left over from an earlier call if they already complete the
    // current level.
    AddExp(0);
}

void BattlePassActivity::OnReset() {
    _claimedNormal.Clear();
    _claimedAdv.Clear();
    auto& saved = DB::BattlePassData();
    // Pass levels count from 1, unlike those of the balloon passes.
    saved.CurLevel = 1;
    saved.CurLevelExp = 0;
    saved.LastShowLevel = -1;
    saved.IsBuyPremium = false;  // The extra lives last until the next start.
}

void BattlePassActivity::OnGameVictory(const GameStatisticsData&) {
    if (IsOpen() || IsJoin()) AddExp(1);
}

int BattlePassActivity::CurLevel() const {
    return DB::BattlePassData().CurLevel;
}

int BattlePassActivity::CurLevelExp() const {
    return DB::BattlePassData().CurLevelExp;
}

int BattlePassActivity::CurLevelExpLimit() const {
    return Levels().At(CurLevel()).Star;
}

bool BattlePassActivity::IsReachMaxLevel() const {
    return CurLevel() + 1 >= Levels().Count();
}

float BattlePassActivity::GetProgress() {
    // A limit of 0 would mean dividing by zero, so progress is then 0.
    return CurLevelExpLimit() > 0 ? static_cast<float>(CurLevelExp()) / static_cast<float>(CurLevelExpLimit()) : 0;
}

// With a limit of 5 and 4 stars, one more star gives the next level with 0 stars. With 9 more, the
// 13 stars also give just one level and leave 8, even if that exceeds the new limit.
void BattlePassActivity::AddExp(int exp) {
    auto& saved = DB::BattlePassData();
    const int stars = CurLevelExp() + exp;
    const int limit = CurLevelExpLimit();
    if (stars >= limit && Levels().Find(CurLevel() + 1)) {
        saved.CurLevelExp = stars - limit;
        ++saved.CurLevel;
    } else {
        // Below the limit the minimum changes nothing; on the last level it discards the surplus.
        saved.CurLevelExp = std::min(stars, limit);
    }
    if (!IsReachMaxLevel()) _addTempScore += exp;
}

int BattlePassActivity::LastShowLevel() const {
    return DB::BattlePassData().LastShowLevel;
}

void BattlePassActivity::ShowLevelUp() {
    ++DB::BattlePassData().LastShowLevel;
}

bool BattlePassActivity::IsBuyPremium() {
    return DB::BattlePassData().IsBuyPremium;
}

// Premium rewards of levels completed earlier become claimable at once, since CheckEnableClaimAdv
// asks only for the purchase, the completed level and no earlier claim.
void BattlePassActivity::BuyPremium() {
    Screens::I().FlyItemToBanner(ItemID::Coin);
    DB::BattlePassData().IsBuyPremium = true;
    HeartDataModel::Instance().UpdateHeartMax(kPremiumLives);
}

void BattlePassActivity::BuyUltimate() {
    // The limit is read again each round because it belongs to the current level. Adding exactly
    // that much keeps the stars already held: 2 of 5 stars plus 5 give the next level with 2. On
    // the last level a round only fills it up.
    for (int skipped = 0; skipped < kUltimateLevels; ++skipped) AddExp(CurLevelExpLimit());
    BuyPremium();
}

// Lower levels are complete by their number, the current one only when its stars reach the limit.
// The current level matters at the end of the pass, which has no next level to move to. An id
// without a row is never complete.
bool BattlePassActivity::IsCompleted(int id) const {
    return Levels().Find(id) && (id < CurLevel() || (id == CurLevel() && CurLevelExp() >= CurLevelExpLimit()));
}

bool BattlePassActivity::HasUnClaimNormalReward() const {
    return IsUnlock() && std::ranges::any_of(Levels(), [this](auto& row) { return CheckEnableClaimNormal(row.ID); });
}

bool BattlePassActivity::HasUnClaimAdvReward() const {
    return IsUnlock() && std::ranges::any_of(Levels(), [this](auto& row) { return CheckEnableClaimAdv(row.ID); });
}

// Uses the same checks as ClaimAllReward, so it has to be called before claiming. Equal items are
// summed over levels and tracks: 10 and 5 of one item appear as 15.
OrderedMap<int, int> BattlePassActivity::GetEnableClaimRewardList() const {
    OrderedMap<int, int> totals;
    const auto add = [&](const IntGrid& rewards) {
        for (const IntList& reward : rewards) totals[reward.at(0)] += reward.at(1);
    };
    for (const TLuckyStarReward& row : Levels()) {
        if (CheckEnableClaimNormal(row.ID)) add(row.Items);
        if (CheckEnableClaimAdv(row.ID)) add(row.RareItems);
    }
    return totals;
}

void BattlePassActivity::ClaimNormalReward(int id) {
    const TLuckyStarReward& row = Levels().At(id);
    // Recorded before the grant, so a second call for the same level stops here.
    if (!_claimedNormal.Claim(id)) return;
    GrantWithFlight(row.Items, ItemPlacement::luckystar);
    TriggerStateChangeAction();
}

void BattlePassActivity::ClaimAdvReward(int id) {
    const TLuckyStarReward& row = Levels().At(id);
    // The purchase is tested first. Otherwise a call without premium would record the claim, and
    // the reward would be refused after a later purchase.
    if (IsBuyPremium() && _claimedAdv.Claim(id)) GrantWithFlight(row.RareItems, ItemPlacement::luckystar);
}

// Checks each track of each row itself, so unlike the single claims it needs no test by the
// caller.
void BattlePassActivity::ClaimAllReward() {
    for (const TLuckyStarReward& row : Levels()) {
        if (CheckEnableClaimNormal(row.ID)) ClaimNormalReward(row.ID);
        if (CheckEnableClaimAdv(row.ID)) ClaimAdvReward(row.ID);
    }
}

}  // namespace HotFix
