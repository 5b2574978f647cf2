/// Runs the timed offers: up to two at a time, which survive a restart until they end or are bought. A score that
/// rises with purchases and falls with days away picks their price rank, and paying players get follow-up offers.
#pragma once

#include "framework/events/EventDispatcher.h"
#include "game/managers/offers/BundleData.h"

namespace HotFix {

/// Sent on the model.
struct BundleEvent {
    static constexpr auto BundleBuySuccess = "bundleBuySuccess";  // int: the store row
    static constexpr auto RemoveBundleData = "removeBundleData";  // Ref<BundleData>
    static constexpr auto CreateBundleByGm = "createBundleByGm";
};

class BundleDataModel : public DataModelBase<BundleDataModel> {
public:
    /// The active offers, in the order of their creation until someone sorts them.
    std::vector<Ref<BundleData>> ListBundleData;

    void Init();

    /// How many offers the player's level allows at once.
    static int BundleUnlockCount();
    /// Drops the offers that have ended and fills the free places. From the first call on, offers expire by themselves.
    void CheckCreateBundle();
    /// Sorts the offers, cheapest first.
    void OrderBundleData();

    /// Starts the purchase of one of the offer's stores; BundleBuySuccess follows if it succeeds.
    void RequestBuyBundle(const Ref<BundleData>& data, int storeId);

    /// Replaces the offers by these two. Does nothing outside a debug build.
    void GmCreateBundle(int id1, int id2);

private:
    void AdjustBundleScoreLevel(std::int64_t add);

    void CheckCreateReBuyBundle();
    /// The row for a free place; none when the tables have nothing that fits.
    std::optional<int> DrawOffer() const;
    int DrawWeightOf(const TBundleActivity& row) const;
    bool IsActive(BundleType type) const;
    void CreateBundleData(int id);
    void OnCheckBundleTime();
    void RemoveBundle(Ref<BundleData> offer);

    void OnIapSuccess(const BaseEvent& event);
    Ref<BundleData> OfferBoughtThrough(int storeId) const;

    std::map<int, std::map<int, std::vector<const TBundleActivity*>>> _dictBundleCfg;  // by theme, then by rank
    int _curRank = 0;
    bool _isStartTimer = false;
    Ref<BundleData> _buyBundleData;  // the pending purchase
    int _buyStoreId = -1;
};

}  // namespace HotFix
