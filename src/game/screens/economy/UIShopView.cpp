/*
 * Picks store rows, builds a cell for each and turns taps on them into purchases. RefreshData
 * chooses the rows for a list type, RefreshUI builds the cells one after another, and GoodsAnim
 * then pops them in if the build is animated. Each refresh renews `_build` and hands its token to
 * the new build. A granted purchase comes back through the global IapSuccess event, not from the
 * tap that started it.
 */
#include "game/screens/economy/UIShopView.h"

#include "engine/ui/Layout.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/IapManager.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/screens/economy/UIStoreProduct.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

using Kind = Constant::ProductType;

// How many rows the short list takes: of ad removals and bundles together, and of coin packs.
constexpr int NormalBundleLength = 2;
constexpr int CoinLength = 2;
constexpr Seconds kPopInInterval = 100ms;

// A PurchaseTimes of 0 means no limit. With a limit of 1, the row is sold out as soon as one
// purchase is on record.
bool IsSoldOut(const TStore& row) {
    return row.PurchaseTimes > 0 && DB::Shop().GetBuyShopNum(row.ID) >= row.PurchaseTimes;
}

// Ad removal drops out once the player has it. A More row fails this test, so the full list does
// not offer to open itself.
bool IsWorthOffering(const TStore& row) {
    return row.Type == Kind::NormalBundle || row.Type == Kind::Coin || (row.Type == Kind::NoAds && !DB::User().NoAds);
}

/// Returns how much of the budget that took.
int TryAddSmallStoreData(std::vector<const TStore*>& list, const TStore& row, int budget) {
    if (budget <= 0 || row.Noraml != 1) return 0;
    list.push_back(&row);
    return 1;
}

}  // namespace

UIShopView::UIShopView() : UIDialogView("uiShop") {}
UIShopView::~UIShopView() = default;

bool UIShopView::PayOrOpen(int coins, int level, ItemPlacement placement) {
    if (!DB::User().IsEnough(ItemID::Coin, coins)) {
        const Param param{.Type = ShopType::Small, .ItemID = ItemID::Coin, .IsShowTopBanner = true};
        UIDialogManager::Instance().Show<UIShopView>(DialogAniType::None, {param});
        return false;
    }
    DB::User().UseItem(ItemID::Coin, coins, level, placement);
    return true;
}

// The budgets are spent in table order and the sort comes afterwards. If three coin packs are
// marked for the short list, the first two in the table get in, even if the third has the lowest
// sort value. More rows are exempt from the budgets.
std::vector<const TStore*> UIShopView::ListProducts(ShopType type) {
    std::vector<const TStore*> products;
    int bundleBudget = NormalBundleLength, coinBudget = CoinLength;
    for (const TStore& row : Config().cfgTStore) {
        if (IsSoldOut(row)) continue;
        if (type == ShopType::All ? IsWorthOffering(row) : row.Type == Kind::More) {
            products.push_back(&row);
        } else if (IsWorthOffering(row)) {
            // A reference, so that the subtraction below lowers the budget this row belongs to.
            int& budget = row.Type == Kind::Coin ? coinBudget : bundleBudget;
            budget -= TryAddSmallStoreData(products, row, budget);
        }
    }
    std::ranges::sort(products, {}, &TStore::sort);
    return products;
}

void UIShopView::ParseComponentExt() {
    AddClickEvent(_uiBtnClose, &UIShopView::OnClickClose);
    Listen(Global::Dispatcher(), GlobalEvent::IapSuccess, {this, &UIShopView::OnIapSuccess});
    WhenDestroyed([this] {
        _build.Cancel();
        _allProductGos.clear();  // Each cell holds the shop through its click.
    });
}

void UIShopView::OnActive(const Args& args) {
    const auto param = args.Find<Param>(0);
    if (!param) return;  // Woken: it stays as it was.

    _param = *param;
    if (_param.IsShowTopBanner) UITopBannerView::I()->Push({ETopBannerItem::Coin});
    // The close button and the banner state go together. OnClickClose tests the same flag, so it
    // pops only what was pushed here.
    _uiBtnClose->GetNode()->SetActive(_param.IsShowTopBanner);
    RefreshData(_param.Type, true);
    AdsUtils::I().HideBanner();
}

void UIShopView::RefreshData(ShopType type, bool isAnim) {
    _build.Renew();
    _allProducts = ListProducts(type);
    RefreshUI(isAnim, _build.Token());
}

Task<> UIShopView::RefreshUI(bool isAnim, CancelToken build) {
    // Walks a copy, so that changes to the list of children cannot upset the loop.
    for (const Ref<Node>& old : std::vector(_uiContent->Children())) {
        old->SetActive(false);  // It lingers until the end of the frame, and must not take up room meanwhile.
        Destroy(old);
    }
    _allProductGos.clear();
    if (isAnim) _uiContent->SetAnchoredPosition({0, 0});  // The cells pop in from the top.

    for (const TStore* row : _allProducts) {
        // Awaiting each cell before starting the next keeps them in display order, however long
        // each template takes to load.
        const Ref<UIStoreProduct> cell = co_await UIStoreProduct::Create(std::to_string(row->ID), _uiContent, build);
        // One row without a cell does not stop the others.
        if (!cell) continue;
        cell->OnClick = {this, &UIShopView::OnClickPurchase};
        if (isAnim) {
            _allProductGos.push_back(cell);
        } else {
            // Refresh leaves a cell at scale 0, and no pop-in will enlarge this one.
            cell->SetBGScale();
        }
    }
    Layout::Rebuild(_uiContent);
    if (isAnim) GoodsAnim(build);
}

// Starts a cell every 100 ms. One pop-in lasts 450 ms, so several cells are moving at a time.
Task<> UIShopView::GoodsAnim(CancelToken /*build*/) {
    for (const Ref<UIStoreProduct>& cell : _allProductGos) {
        if (!cell) continue;
        cell->PopIn();
        co_await Delay(kPopInInterval);
    }
}

void UIShopView::OnClickPurchase(const std::string& productID, const TStore* row) {
    if (row->Type == Kind::More) {
        // Kept in `_param`, so that a rebuild after a purchase shows the full list again.
        _param.Type = ShopType::All;
        RefreshData(ShopType::All, true);
    } else if (row->Type == Kind::RestorePurchase) {
        IapManager::I().RestoreStart();
    } else {
        IapManager::I().Purchase(productID);
    }
}

void UIShopView::OnIapSuccess(const BaseEvent& event) {
    // Only a row with a purchase limit can have just reached it. For other rows the cells are left
    // alone.
    if (event.As<const TStore*>()->PurchaseTimes > 0) RefreshData(_param.Type, false);
    _param.IsPay = true;
}

void UIShopView::OnClickClose() {
    if (_param.IsShowTopBanner) UITopBannerView::I()->Pop();
    UIDialogManager::Instance().Close(this);
    UIEvent::DispatchEvent<UIShopView>(EVENT_CLOSE, _param);
}

}  // namespace HotFix
