/// The counters of lives, coins and stars above every screen. A stack decides which are shown: a screen pushes what it
/// wants when it opens and pops when it closes. Credited coins are held back from the counter until they have flown in,
/// and whatever happens, the counter comes to rest on the inventory.
///
///     UITopBannerView::I()->Push({ETopBannerItem::Coin});
///     DB::User().AddItem(ItemID::Coin, 50, level, placement);
///     UITopBannerView::FlyItem(ItemID::Coin, button->Position());
#pragma once

#include "game/contracts/ScreenParams.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class BannerBalance;

struct ETopBannerItemData {
    std::vector<ETopBannerItem> eTopBannerItems;
    bool IsShop = false;
};

class UITopBannerView : public UIBaseView {
public:
    static constexpr auto UIViewName = "uiTopBanner";
    /// On the UI bus under this class: asks for a flight, with UpdateItemEventParams.
    static constexpr auto EVENT_ITEM_UPDATE = "EVENT_ITEM_UPDATE";

    struct UpdateItemEventParams {
        bool IsForce = false;  // only redraw the coins
        int ItemID = 0;
        Vec3 FlyStartPos{0};  // in the world; zero is the banner's own start point

        static UpdateItemEventParams Build(bool isForce, int itemID) { return {isForce, itemID}; }
    };

    UITopBannerView();
    ~UITopBannerView() override;
    static Ref<UITopBannerView> Create(const Args& args = {});
    /// Empty before the banner exists.
    static Ref<UITopBannerView> I();

    /// Sends the flight request for an item that was just credited. Without a pending credit of coins nothing flies.
    static void FlyItem(ItemID item, Vec3 startPos = Vec3(0));
    void PlayHeartFlyAni(Vec3 fromPos);

    /// An empty list shows no counter.
    void Push(std::vector<ETopBannerItem> showItems, bool isShop = false,
              ETopBannerAniType hideAni = ETopBannerAniType::None, ETopBannerAniType showAni = ETopBannerAniType::None);
    void Pop(ETopBannerAniType hideAni = ETopBannerAniType::None, ETopBannerAniType showAni = ETopBannerAniType::None);
    void ClearAll();
    /// The coin counter's shop button stays hidden either way.
    void SetShopActive(bool isShop);

    void SetCoinActive(bool active, bool doAni = false);
    void SetStarActive(bool active, bool doAni = false);
    void SetCoinAndStar(bool coin, bool star);
    void SetHeartActive(bool active);
    /// Holds back `number` coins as if they had just been credited.
    void UpdateAniParam(int itemType, int number);

    /// Where the heart counter goes.
    const Ref<Node>& Content() const { return _content; }

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args& args) override;

    Task<> ShowPopupState(ETopBannerAniType hideAni, ETopBannerAniType showAni);
    bool TopStateShows(ETopBannerItem item) const;
    void OnItemUpdate(const BaseEvent& event);
    void OnFlyRequest(const BaseEvent& event);
    Task<> FlyPendingCoins(ItemID item, Vec3 startPos);

    Bound<Node> _content{this, "Content"};
    Bound<CanvasGroup> _uiGlobalCoin{this, "Content/uiGlobalCoin"};
    Bound<CanvasGroup> _uiStar{this, "Content/uiStar"};
    Bound<Node> _uiShop{this, "Content/uiGlobalCoin/uiShop"};
    Bound<Node> _uiHeartAni{this, "uiHeartAni"};
    Ref<BannerBalance> _balance;
    Tween _heartFlight;

    std::vector<ETopBannerItemData> _showStack;
    int _validIndex = 0;  // the newest re-show
    int _clearCount = 0;
};

}  // namespace HotFix
