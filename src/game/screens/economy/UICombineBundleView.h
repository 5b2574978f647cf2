/// Sells a combined offer: up to three products one by one, or all of them together for less.
#pragma once

#include "game/screens/economy/BundleRewardsView.h"
#include "game/screens/economy/UIBundleOfferView.h"

namespace HotFix {

/// One of the single products. It is activated with its `const TStore*`.
class UICombineStoreView : public UIBaseView {
public:
    /// On the UI bus under this class, with the cell's index.
    static constexpr auto ClickBuy = "uiClickBuy";

    explicit UICombineStoreView(int index) : _index(index) {}

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;
    void OnClickBuy() const;

    Bound<Button> _uiBuyBtn{this, "uiBuyBtn"};
    Bound<Text> _uiTxtPrice{this, "uiBuyBtn/uiTxtPrice"};
    Ref<BundleRewardsView> _rewards;
    int _index;
};

class UICombineBundleView : public UIBundleOfferView {
public:
    UICombineBundleView() : UIBundleOfferView("uiCombineBundle") {}

private:
    void ParseComponent() override;
    void RegisterUIEvent() override;
    void ShowOffer() override;
    void OnBuySingleStore(const BaseEvent& event);

    Bound<Text> _uiTxtTotalOff{this, "Root/Content/uiBuyBtn/uiTxtTotalOff"};
    Bound<Node> _uiHeartStoreList{this, "Root/Content/uiHeartStoreList"};
    std::array<Ref<UICombineStoreView>, 3> _cells;
};

}  // namespace HotFix
