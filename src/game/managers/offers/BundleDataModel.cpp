/*
 * Keeps up to two timed offers running and picks new ones by how much the player buys. Init
 * restores the saved offers, lowers the score for days away and indexes the config by theme and
 * rank; it has to run before CheckCreateBundle, which draws from that index. A purchase comes back
 * through OnIapSuccess, which finds the offer it belongs to, settles it and raises the score. The
 * list in memory and the saved creation times are changed together when an offer is created or
 * removed.
 */
#include "game/managers/offers/BundleDataModel.h"

#include "core/Logger.h"
#include "core/settings/FrameworkSetting.h"
#include "core/timer/TimerHeap.h"
#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/Grant.h"
#include "game/managers/IapManager.h"
#include "game/player/DB.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {
namespace {

using Shell::UExtentions;

constexpr int kBoughtBeforeFactor = 3;

const TBundleConstant& Constants() {
    return Config().cfgTBundleConstant;
}

int WholeDaysSince(std::int64_t ticks) {
    // Part days are dropped, so 36 hours make 1, and a clock set back counts as time passed too.
    return (Clock::Now() - DateTime{ticks}).Abs().Days();
}

void GrantWholeBundle(const BundleData& offer) {
    IntGrid rewards;
    for (const auto& [item, count] : offer.Rewards) rewards.push_back({item, count});
    GrantWithFlight(rewards, ItemPlacement::shop);
}

}  // namespace

void BundleDataModel::Init() {
    BundleDBData& saved = DB::BundleDBData();
    if (saved.BundleScore == kUnset) saved.BundleScore = Constants().BundleActivityDefaultValue;
    if (saved.LastLoginTime == kUnset) saved.LastLoginTime = Clock::Now().Ticks;
    for (const auto& [id, ticks] : saved.CreateTime) ListBundleData.push_back(Make<BundleData>(id, DateTime{ticks}));

    // Three days away at 10 points a day take off 30. On the same day nothing is lost, but the
    // call is still needed to work out _curRank.
    AdjustBundleScoreLevel(-std::int64_t{WholeDaysSince(saved.LastLoginTime)} * Constants().BundleActivitySubRankValue);
    saved.LastLoginTime = Clock::Now().Ticks;

    for (const TBundleActivity& row : Config().cfgTBundleActivity) {
        // Rows of theme 0 stay out of the index, so DrawOffer cannot pick them.
        if (row.ThemeID != 0) _dictBundleCfg[row.ThemeID][row.Rank].push_back(&row);
    }
    Global::AddEventListener(GlobalEvent::IapSuccess, {this, &BundleDataModel::OnIapSuccess});
}

void BundleDataModel::AdjustBundleScoreLevel(std::int64_t add) {
    const IntList& floor = Constants().BundleActivityMinRankValue;
    // Below the level in floor[1] the score cannot sink under floor[0]; from that level on it can
    // fall to 1.
    const int lowest = DB::User().Level < floor.at(1) ? floor[0] : 1;
    const int highest = Constants().BundleActivityMaxRankValue;
    // std::clamp is undefined when its bounds are crossed, so a bad config stops here.
    if (highest < lowest) throw std::runtime_error("TBundleConstant: the highest offer score is below the lowest");

    const int score = static_cast<int>(std::clamp<std::int64_t>(DB::BundleDBData().BundleScore + add, lowest, highest));
    DB::BundleDBData().BundleScore = score;

    const IntList& bounds = Constants().BundleActivityRankRange;
    // The bounds are inclusive upper limits. With 10, 20 and 30, a score of 10 is rank 1, 11 is
    // rank 2, and 35 stays at rank 3, the last.
    const auto bound = std::ranges::find_if(bounds, [&](int upTo) { return upTo >= score; });
    _curRank = static_cast<int>(std::min(bound - bounds.begin() + 1, std::ssize(bounds)));
}

int BundleDataModel::BundleUnlockCount() {
    const IntList& levels = Constants().BundleActivityUnlockLevel;
    if (DB::User().Level < levels.at(0)) return 0;
    return DB::User().Level < levels.at(1) ? 1 : 2;
}

void BundleDataModel::CheckCreateBundle() {
    const int places = BundleUnlockCount();
    if (places == 0) return ListBundleData.clear();

    // Ended offers go first to free their places, then a due rebuy offer is placed ahead of the
    // random ones.
    OnCheckBundleTime();
    if (std::ssize(ListBundleData) < places) CheckCreateReBuyBundle();
    while (std::ssize(ListBundleData) < places) {
        const auto id = DrawOffer();
        if (!id) break;
        CreateBundleData(*id);
    }
    // The exchange starts the timer only once, however often this method is called.
    if (!std::exchange(_isStartTimer, true)) TimerHeap::AddTimer(0, 1000, [this] { OnCheckBundleTime(); });
}

void BundleDataModel::OrderBundleData() {
    std::ranges::stable_sort(ListBundleData, {}, [](const Ref<BundleData>& offer) {
        // An offer without stores counts as price 0 and comes first; equal prices keep their
        // order.
        return offer->BundleStores.empty() ? 0 : offer->BundleStores.front()->Price;
    });
}

void BundleDataModel::CheckCreateReBuyBundle() {
    const User& user = DB::User();
    if (!user.IsPayUser || user.LastPayTime < 0 || IsActive(BundleType::ReBuy)) return;

    BundleDBData& saved = DB::BundleDBData();
    const IntList& waits = Constants().BundleActivityRebuyDayValue;
    const int step = saved.ReBuyCreateIndex;
    if (step < 0 || step >= std::ssize(waits)) return;
    // With waits of 3 and 7 days, the first rebuy offer comes 3 days after the last payment and
    // the second 7 days after the first. After the last wait none follows until a purchase sets
    // the index back to 0.
    if (WholeDaysSince(step == 0 ? user.LastPayTime() : saved.LastReBuyCreateTime()) < waits[step]) return;

    CreateBundleData(Constants().BundleActivityRebuyIds.at(step));
    saved.LastReBuyCreateTime = Clock::Now().Ticks;
    saved.ReBuyCreateIndex = step + 1;
}

std::optional<int> BundleDataModel::DrawOffer() const {
    IntList freeThemes{1, 2, 3};
    // CheckCreateBundle draws only while fewer than two offers run, so at least two themes are
    // left to choose from.
    for (const auto& offer : ListBundleData) std::erase(freeThemes, offer->ThemeID);
    const int theme = UExtentions::RandomOne(freeThemes);

    const auto ranks = _dictBundleCfg.find(theme);
    if (ranks == _dictBundleCfg.end()) {
        Logger::LogError(Format("[BundleDataModel.CheckBundle() => 创建礼包失败，theme id:{0}]", theme));
        return std::nullopt;
    }
    const auto rows = ranks->second.find(_curRank);
    if (rows == ranks->second.end()) {
        Logger::LogError(Format(
            "[BundleDataModel.CheckBundle() => 创建礼包失败，theme id:{0},找不到Rank:{1}的配置数据]", theme, _curRank));
        return std::nullopt;
    }

    OrderedMap<int, int> weights;
    for (const TBundleActivity* row : rows->second) weights[row->ID] = DrawWeightOf(*row);
    const int id = UExtentions::Select(weights);
    return id == -1 ? std::nullopt : std::optional(id);
}

int BundleDataModel::DrawWeightOf(const TBundleActivity& row) const {
    // A second combined offer gets no weight while one is running.
    if (row.Type == ToInt(BundleType::CombineBundle) && IsActive(BundleType::CombineBundle)) return 0;
    // A type bought before counts three times: a CreateLevel of 20 weighs 60.
    return row.CreateLevel * (DB::BundleDBData().ListBuyBundleType.Contains(row.Type) ? kBoughtBeforeFactor : 1);
}

bool BundleDataModel::IsActive(BundleType type) const {
    return std::ranges::any_of(ListBundleData, [&](const Ref<BundleData>& offer) { return offer->Type == type; });
}

void BundleDataModel::CreateBundleData(int id) {
    const DateTime now = Clock::Now();
    // The same instant goes into the save and the offer, so the offer rebuilt after a restart ends
    // at the same time.
    DB::BundleDBData().CreateTime.Set(id, now.Ticks);
    Logger::LogBlue(Format("[BundleDataModel.CreateBundleData() => 创建新礼包，id:{0}]", id));
    ListBundleData.push_back(Make<BundleData>(id, now));
}

void BundleDataModel::OnCheckBundleTime() {
    // Listeners of a removal may change the list.
    for (const auto& offer : std::vector(ListBundleData.rbegin(), ListBundleData.rend())) {
        if (offer->IsPassed()) RemoveBundle(offer);
    }
}

void BundleDataModel::RemoveBundle(Ref<BundleData> offer) {
    // An offer that is no longer listed, such as one that ended while the payment ran, is not
    // announced as removed again.
    if (std::erase(ListBundleData, offer) == 0) return;
    DB::BundleDBData().RemoveCreateTimeKey(offer->ID);
    DispatchEvent(BundleEvent::RemoveBundleData, offer);
}

void BundleDataModel::RequestBuyBundle(const Ref<BundleData>& data, int storeId) {
    // Holding the offer lets the payment be matched to it even if it leaves the list meanwhile.
    _buyBundleData = data;
    _buyStoreId = storeId;
    IapManager::I().Purchase(std::to_string(storeId));
}

void BundleDataModel::OnIapSuccess(const BaseEvent& event) {
    // This comes before the early return, so a purchase outside the offers restarts the rebuy
    // series too.
    DB::BundleDBData().ReBuyCreateIndex = 0;
    const TStore* store = event.EventObj().TryAs<const TStore*>().value_or(nullptr);
    const Ref<BundleData> offer = store ? OfferBoughtThrough(store->ID) : nullptr;
    if (!offer) return;

    // A plain offer is over after one purchase. A combined one stays listed, and its items are
    // granted here only when the row bought is the whole bundle, its first store.
    if (offer->Type != BundleType::CombineBundle) {
        RemoveBundle(offer);
    } else if (store->ID == offer->DefaultBundleStoreId) {
        GrantWholeBundle(*offer);
    }
    DB::BundleDBData().ListBuyBundleType.Add(ToInt(offer->Type));
    AdjustBundleScoreLevel(Constants().BundleActivityAddRankValue);
    DispatchEvent(BundleEvent::BundleBuySuccess, store->ID);
    // Once settled, the pending purchase is forgotten, so a later payment for the same store is
    // matched against the list again.
    _buyBundleData = nullptr;
    _buyStoreId = -1;
}

// The shop may deliver a purchase after a restart, when nothing is pending and the offer may even have ended.
Ref<BundleData> BundleDataModel::OfferBoughtThrough(int storeId) const {
    if (_buyBundleData && storeId == _buyStoreId) return _buyBundleData;
    for (const auto& offer : ListBundleData) {
        if (offer->Sells(storeId)) return offer;
    }
    // A whole bundle's row holds no items, so only its offer can tell what was paid for.
    for (const TBundleActivity& row : Config().cfgTBundleActivity) {
        if (row.Type == ToInt(BundleType::CombineBundle) && !row.InfoStrs.empty() && row.InfoStrs[0] == storeId) {
            // This offer is never listed or saved; it only carries the type, the default store and
            // the summed rewards that OnIapSuccess needs.
            return Make<BundleData>(row.ID, Clock::Now());
        }
    }
    return nullptr;
}

void BundleDataModel::GmCreateBundle(int id1, int id2) {
    if (!FrameworkSetting::Setting().IsDebug) return;
    // RemoveBundle erases from the list, so the loop walks a copy.
    for (const auto& offer : std::vector(ListBundleData.rbegin(), ListBundleData.rend())) RemoveBundle(offer);
    CreateBundleData(id1);
    CreateBundleData(id2);
    DispatchEvent(BundleEvent::CreateBundleByGm);
}

}  // namespace HotFix
