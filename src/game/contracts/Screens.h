/// The way up: everything that the layers beneath the screens ask the screens to show. The entry object installs the
/// real screens; until then, and in tests of the lower layers, a request does nothing.
#pragma once

#include "game/contracts/EActivityType.h"
#include "game/contracts/LevelParams.h"
#include "game/contracts/ScreenParams.h"

namespace HotFix {

class BundleData;

class Screens {
public:
    virtual ~Screens() = default;

    static Screens& I();
    static void Install(std::unique_ptr<Screens> screens);

    /// Opens the level window, which starts that level.
    virtual void OpenLevel(const StartGameEventParam&) {}
    virtual void OpenHome(const std::string& /*placement*/) {}

    // Managed dialogs. The first two move in; the shop has no animation.
    virtual void ShowBoosterPicker(const BoosterViewParam&) {}
    virtual void ShowHearts() {}
    virtual void ShowShop(const ShopParam&) {}
    /// The event's own dialog: rise-up fades and moves in, the others have no animation.
    virtual void ShowActivity(EActivityType) {}

    // The pop-ups of the home queue: managed dialogs that move in.
    virtual void ShowNoAdsOffer() {}
    /// The combined dialog for a combined offer, else the normal one.
    virtual void ShowBundleOffer(const Ref<BundleData>&) {}
    virtual void ShowActivityStart(EActivityType, bool /*showTapHint*/) {}
    /// Moves the purchase-success dialog in above the others, unless it is up already.
    virtual void ShowPurchaseSuccess() {}

    virtual void Toast(const std::string& /*languageId*/) {}
    virtual void ShowNetworkTips() {}

    /// Has the top banner fly in an item that was just credited.
    virtual void FlyItemToBanner(ItemID) {}
    /// Pushes a top-banner state with these counters: not the shop's, and without animation.
    virtual void PushBanner(const std::vector<ETopBannerItem>&) {}
    /// Where the heart counter's icon is; zero without a counter.
    virtual Vec3 HeartIconWorldPos() const { return {}; }
};

}  // namespace HotFix
