/*
 * Fills the home pop-up queue from three sources and hands out its entries from the front.
 * CheckGamePush empties the queue, lets the three checks append through AddPush and shows the
 * first entry; after that each CheckPush event, which Init subscribes to, shows one more until the
 * queue is empty. The order of the checks is the order of showing. It also decides who gets the
 * limited places, since PushNewsMaxLimit counts whatever is queued already.
 */
#include "game/managers/GamePushMgr.h"

#include "core/Logger.h"
#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/Screens.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/IapManager.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/offers/BundleDataModel.h"
#include "game/player/DB.h"

namespace HotFix {

// Without this subscription only the first entry of a rebuilt queue would be shown.
void GamePushMgr::Init() {
    Global::AddEventListener(GlobalEvent::CheckPush, {this, &GamePushMgr::ExecPush});
}

void GamePushMgr::CheckGamePush() {
    _listPushData.clear();
    // Below NoAdsShowFirstLevel the no-ads offer goes ahead of the bundles, from that level on
    // behind them. With a limit of 2 and all of them due, a low-level player gets the no-ads offer
    // and one bundle, a higher one gets two bundles.
    if (DB::User().Level < Config().cfgTBundleConstant.NoAdsShowFirstLevel) {
        CheckPushNoAds();
        CheckBundleData();
    } else {
        CheckBundleData();
        CheckPushNoAds();
    }
    CheckActivity();
    ExecPush();
}

void GamePushMgr::CheckPushNoAds() {
    const auto& user = DB::User();
    // Compares calendar dates, not a span of 24 hours: an offer shown at 23:50 may come again at
    // 00:10.
    const bool shownToday = DateTime{user.LastPushNoAdsTime}.Date() == Clock::Now().Date();
    if (user.Level >= Config().cfgTConstant.PushNoAdsPopLevel && !user.NoAds && !shownToday) {
        AddPush(GamePushType::NoAds, {}, false);
    }
}

void GamePushMgr::CheckBundleData() {
    auto& offers = BundleDataModel::Instance().ListBundleData;
    // Dearest first, so the cheaper offers are the ones that the limit cuts off. This reorders the
    // data model's own list, and offers of equal price keep their order.
    std::ranges::stable_sort(offers, std::greater(), [](const Ref<BundleData>& offer) {
        return IapManager::I().GetPrice(std::to_string(offer->BundleStores.at(0)->StoreID));
    });
    for (const auto& offer : offers) {
        if (offer->NeedPush()) AddPush(GamePushType::BundlePush, offer, false);
    }
}

void GamePushMgr::CheckActivity() {
    auto& events = GlobalMgr::ActivityMgr();
    events.RefreshActivityState();
    for (const auto& event : events.GetPushList()) {
        if (DB::ActivityData().ActivityStartPushStatus.ValueOr(ToInt(event->Type()))) continue;

        Logger::Log(Format("pushState:{0}, activity:{1}, isOpen:{2}", NameOf(event->PushState()), event->Name(),
                           event->IsJoin() ? "True" : "False"));
        // A forced entry is queued even when the limit is reached, which matters here because the
        // events come last.
        const bool forced = event->PushState() == ActivityPushState::Unlock || event->Config().InfiniteHeart > 0;
        AddPush(GamePushType::ActivityStart, event, forced);
    }
}

void GamePushMgr::AddPush(GamePushType pushType, Any data, bool forceAddPush) {
    // Forced entries count towards the limit too. With a limit of 3 and three entries queued, an
    // unforced fourth is dropped, while a forced one makes the queue four long.
    if (!forceAddPush && std::ssize(_listPushData) >= Config().cfgTConstant.PushNewsMaxLimit) return;
    _listPushData.push_back({std::move(data), pushType});
}

void GamePushMgr::ExecPush() {
    if (_listPushData.empty()) return;
    // The entry leaves the queue before its pop-up opens, so a CheckPush sent meanwhile moves on
    // to the next entry instead of repeating this one.
    const GamePushData next = std::move(_listPushData.front());
    _listPushData.pop_front();

    switch (next.GamePushType) {
        case GamePushType::NoAds: Screens::I().ShowNoAdsOffer(); break;
        case GamePushType::BundlePush:
            if (const auto offer = next.Data.TryAs<Ref<BundleData>>()) {
                Screens::I().ShowBundleOffer(*offer);
                (*offer)->StartPush();
            }
            break;
        case GamePushType::ActivityStart: {
            const auto event = next.Data.As<Ref<ActivityBase>>();
            Screens::I().ShowActivityStart(event->Type(), /*showTapHint=*/true);
            event->FinishPush();
            break;
        }
    }
}

}  // namespace HotFix
