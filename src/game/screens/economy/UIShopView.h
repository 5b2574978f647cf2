/// The list of what money buys. It is the home window's first page, and a managed dialog for a player who is short of
/// something; either way it is activated with a Param. It only starts purchases and reacts to granted ones.
#pragma once

#include "game/config/EconomyRows.h"
#include "game/contracts/Placements.h"
#include "game/contracts/ScreenParams.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIStoreProduct;

class UIShopView : public UIDialogView {
public:
    using ShopType = HotFix::ShopType;
    using Param = ShopParam;

    /// On the UI bus under this class once the dialog has closed, with its Param.
    static constexpr auto EVENT_CLOSE = "EVENT_CLOSE";

    UIShopView();
    ~UIShopView() override;

    /// Pays from the player's coins. When there are too few it opens the short list, spends nothing and returns false.
    static bool PayOrOpen(int coins, int level, ItemPlacement placement);

    /// The rows that a list of that type offers the player now, in display order.
    static std::vector<const TStore*> ListProducts(ShopType type);

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;
    void RefreshData(ShopType type, bool isAnim);
    Task<> RefreshUI(bool isAnim, CancelToken build);
    Task<> GoodsAnim(CancelToken build);
    void OnClickPurchase(const std::string& productID, const TStore* row);
    void OnIapSuccess(const BaseEvent& event);
    void OnClickClose();

    Bound<Node> _uiContent{this, "Root/SafeArea/ContentView/Viewport/uiContent"};
    Bound<Button> _uiBtnClose{this, "Root/SafeArea/img_title/uiBtnClose"};

    Param _param;
    std::vector<const TStore*> _allProducts;
    std::vector<Ref<UIStoreProduct>> _allProductGos;  // the cells of an animated build
    CancelSource _build;
};

}  // namespace HotFix
