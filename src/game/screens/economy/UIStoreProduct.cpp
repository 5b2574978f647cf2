/*
 * Turns one store row into a cell. Create finds the row, lets MakeCell pick a subclass by its
 * type, loads the template the row names and binds the cell to an instance of it. The
 * goods-selling subclasses run the base Refresh first and then add their own texts and icons. The
 * base Refresh shrinks the background to 0, so the owner has to call SetBGScale or PopIn to make
 * the cell visible. A tap hands the product id and the row to OnClick; the cell itself buys
 * nothing.
 */
#include "game/screens/economy/UIStoreProduct.h"

#include "core/resources/ResourceManager.h"
#include "game/config/ConfigMgr.h"
#include "game/screens/economy/StoreRows.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

using Kind = Constant::ProductType;

constexpr int kMinutesAnHour = 60;

std::string Times(int count) {
    return Format("x{0}", count);
}

// Shows the last number that CoinsOf returns. When it returns none, the label keeps its text.
void ShowCoins(const Ref<Text>& label, const TStore& row) {
    if (const IntList coins = CoinsOf(row); !coins.empty()) label->SetText(Times(coins.back()));
}

class UIStoreProductNoAds : public UIStoreProduct {
    void Refresh(const Args& args) override {
        UIStoreProduct::Refresh(args);
        _uiTxtTitle->SetText(LangMgr::GetTxt(mConfig->Name));
        ShowCoins(_uiCoinNum, *mConfig);
    }

    Bound<Text> _uiTxtTitle{this, "BG/uiTxtTitle"};
    Bound<Text> _uiCoinNum{this, "BG/Content/ADsAndCoin/Coin/uiCoinNum"};
};

class UIStoreProductNormalBundle : public UIStoreProduct {
    void Refresh(const Args& args) override {
        UIStoreProduct::Refresh(args);
        _uiTxtTitle->SetText(LangMgr::GetTxt(mConfig->Name));
        if (!mConfig->Icon.empty()) SetSprite(_coinIcon, mConfig->Icon);
        // Hidden first; ShowGoods turns it on again if the bundle holds unlimited hearts.
        _line02->SetActive(false);
        // Each entry is an item id followed by a count. A shorter entry makes `at` throw.
        for (const IntList& item : mConfig->Items) ShowGoods(item.at(0), item.at(1));
    }

    // Boosters become icons in one of two lines, while coins and hearts have fixed labels. An item
    // that is not listed here adds nothing.
    void ShowGoods(int itemId, int count) {
        switch (ToItem(itemId)) {
            using enum Constant::ItemID;
            case Hint:
            case Undo:
            case Shuffle:
            case Freeze: return AddItem(_items01, itemId, count);
            case Rocket:
            case LimitRocket:
            case Hourglass:
            case LimitHourglass: return AddItem(_line01, itemId, count);
            case Coin: return _uiTxtCoins->SetText(Times(count));
            case HeartInfinite:
                // The count is in minutes and the division drops the remainder: 120 reads "2h" and
                // 90 reads "1h".
                _uiTxtLife->SetText(Format("{0}h", count / kMinutesAnHour));
                return _line02->SetActive(true);
            default: return;
        }
    }

    // Position and scale are set anew because the clone hangs under a different parent than the
    // template. It is switched on explicitly, so the template itself can stay inactive.
    void AddItem(const Ref<Node>& line, int itemId, int count) const {
        const Ref<Node> item = _itemTemplate->Clone(line);
        item->SetLocalPosition(Vec3(0));
        item->SetLocalScale(1);
        item->GetComponent<Image>()->SetSprite(ItemSprite(itemId));
        item->Find<Text>("uiTxtValue")->SetText(Times(count));
        item->SetActive(true);
    }

    Bound<Text> _uiTxtTitle{this, "BG/uiTxtTitle"};
    Bound<Image> _coinIcon{this, "BG/Content/Coin/Icon"};
    Bound<Text> _uiTxtCoins{this, "BG/Content/Coin/uiTxtValue"};
    Bound<Node> _items01{this, "BG/Content/Items01"};
    Bound<Node> _line01{this, "BG/Content/Items02/Line01"};
    Bound<Node> _line02{this, "BG/Content/Items02/Line02"};
    Bound<Text> _uiTxtLife{this, "BG/Content/Items02/Line02/Life/uiTxtValue"};
    Bound<Node> _itemTemplate{this, "BG/Content/itemTemplate"};
};

class UIStoreProductCoin : public UIStoreProduct {
    void Refresh(const Args& args) override {
        UIStoreProduct::Refresh(args);
        ShowCoins(_uiTxtValue, *mConfig);
        SetSprite(_uiIcon, mConfig->Icon);
    }

    Bound<Image> _uiIcon{this, "BG/uiIcon"};
    Bound<Text> _uiTxtValue{this, "BG/uiTxtValue"};
};

// These two are all template.
class UIStoreProductRestorePurchase : public UIStoreProduct {};
class UIStoreProductMore : public UIStoreProduct {};

Ref<UIStoreProduct> MakeCell(int type) {
    switch (type) {
        case Kind::NoAds: return Make<UIStoreProductNoAds>();
        case Kind::NormalBundle: return Make<UIStoreProductNormalBundle>();
        case Kind::Coin: return Make<UIStoreProductCoin>();
        case Kind::RestorePurchase: return Make<UIStoreProductRestorePurchase>();
        case Kind::More: return Make<UIStoreProductMore>();
        default: return nullptr;
    }
}

}  // namespace

// The id and the parent are taken by value, because the coroutine still needs them after it has
// waited for the template.
Task<Ref<UIStoreProduct>> UIStoreProduct::Create(std::string productID, Ref<Node> parent, CancelToken /*build*/) {
    const TStore* row = Config().cfgTStore.Find(productID);
    // The type is checked before the load, so a row without a cell costs no template.
    const Ref<UIStoreProduct> cell = row ? MakeCell(row->Type) : nullptr;
    if (!cell) co_return nullptr;
    const Ref<Template> source =
        co_await ResourceManager::LoadAssetAsync<Template>(ResPathUtils::GetTemplatePath("UI/" + row->Resource));
    if (!source) co_return nullptr;

    // Refresh reads mConfig without a null check, so the row has to be in place before the view is
    // bound.
    cell->mProductID = productID;
    cell->mConfig = row;
    cell->BindView(source->Instantiate(parent));
    cell->Root->SetName("uiProduct" + productID);
    co_return cell;
}

void UIStoreProduct::ParseComponentExt() {
    _uiBtnPurchase->onClick.Add({this, &UIStoreProduct::OnClickPurchase});
}

void UIStoreProduct::Refresh(const Args&) {
    _bg->SetLocalScale(0);
    // These two kinds show no price and no sale badge.
    if (mConfig->Type == Kind::RestorePurchase || mConfig->Type == Kind::More) return;
    _uiTxtPrice->SetText(PriceOf(*mConfig));
    // The badge is optional: a template without that node is simply skipped.
    if (const Ref<Node> saleBadge = _bg->Find("uiSell")) saleBadge->SetActive(mConfig->Sell > 0);
}

void UIStoreProduct::SetBGScale() {
    _bg->SetLocalScale(1);
}

// Running tweens are stopped first, so that they do not pull against the new ones. The cell grows
// from 0.5 to 1.1 in 250 ms and settles at 1 in another 200 ms. The fade runs beside the first
// step, and only if the template has a CanvasGroup.
void UIStoreProduct::PopIn() {
    _bg->KillTweens();
    _bg->SetLocalScale(0.5f);
    if (const auto group = _bg->GetComponent<CanvasGroup>()) {
        group->alpha = 0;
        _bg->FadeTo(1, 250ms);
    }
    Sequence()
        .Append(_bg->ScaleTo(1.1f, 250ms).SetEase(Ease::OutSine))
        .Append(_bg->ScaleTo(1, 200ms).SetEase(Ease::OutSine))
        .SetTarget(_bg);
}

void UIStoreProduct::OnClickPurchase() {
    OnClick(mProductID, mConfig);
}

}  // namespace HotFix
