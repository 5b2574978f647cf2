/// One cell of the shop: a row of the store table with its goods, its price and a buy button. The row's type picks the
/// kind of cell. A new cell is unseen until the shop shows it or pops it in.
#pragma once

#include "game/config/EconomyRows.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIStoreProduct : public UIBaseView {
public:
    /// Empty for an unknown row, one without a template or a type without a cell. Cancelling `build` abandons it.
    static Task<Ref<UIStoreProduct>> Create(std::string productID, Ref<Node> parent, CancelToken build = {});

    /// Shows the cell at once.
    void SetBGScale();
    void PopIn();

    Action<const std::string&, const TStore*> OnClick;

protected:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;

    std::string mProductID;
    const TStore* mConfig = nullptr;

private:
    void OnClickPurchase();

    Bound<Node> _bg{this, "BG"};
    Bound<Button> _uiBtnPurchase{this, "BG/uiBtnPurchase"};
    Bound<Text> _uiTxtPrice{this, "BG/uiBtnPurchase/uiTxtValue"};
};

}  // namespace HotFix
