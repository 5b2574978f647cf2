/*
 * Shows or hides the counters from the top entry of a stack and flies newly credited coins to
 * theirs. Push, Pop and ClearAll change the stack and then leave the redraw to ShowPopupState.
 * Coins take two events: an inventory update holds the added amount back in _balance, and a later
 * flight request takes it out and animates it. The credit must therefore come before the request,
 * or the count is zero and nothing flies.
 */
#include "game/screens/shared/UITopBannerView.h"

#include "core/Logger.h"
#include "core/ui/UIRoot.h"
#include "framework/extensions/MotionExtend.h"
#include "game/screens/shared/BannerBalance.h"
#include "game/screens/shared/Templates.h"
#include "game/screens/shared/UITopHeartView.h"

namespace HotFix {
namespace {

constexpr Seconds kFadeTime = 800ms;
/// Lets a coin counter that has only just been shown find its place before coins aim at it.
constexpr int kFramesBeforeFlight = 10;

struct TheBanner {
    Weak<UITopBannerView> view;
};

bool IsCurrency(ItemID item) {
    return item == ItemID::Coin || item == ItemID::Star;
}

void ShowCounter(const Ref<CanvasGroup>& counter, bool shown, ETopBannerAniType showAni) {
    counter->GetNode()->SetActive(shown);
    if (!shown) return;
    if (showAni == ETopBannerAniType::Fade) {
        counter->FadeTo(1, kFadeTime);
    } else {
        // An earlier fade-out can leave alpha at 0, or a killed one anywhere in between, so
        // activating the node alone might not make it visible.
        counter->alpha = 1;
    }
}

}  // namespace

// BannerBalance is a complete type here, while the header only declares it.
UITopBannerView::UITopBannerView() = default;
UITopBannerView::~UITopBannerView() = default;

Ref<UITopBannerView> UITopBannerView::Create(const Args& args) {
    const Ref<UITopBannerView> view = Make<UITopBannerView>();
    const Ref<Node> root = InstantiateTemplate(std::string("UI/UIWindow/") + UIViewName, UIRoot::Instance()->UIRootTop);
    if (!root) return view;
    view->BindView(root, args);
    view->SetActive(true);
    return view;
}

Ref<UITopBannerView> UITopBannerView::I() {
    return Single<TheBanner>().view.Lock();
}

void UITopBannerView::ParseComponentExt() {
    // The shared record holds the banner weakly, so it does not keep a closed banner alive.
    Single<TheBanner>().view = this;
    _balance = Bind<BannerBalance>(Root);
}

void UITopBannerView::RegisterUIEvent() {
    // The two events share a name but not a meaning: the first asks for a flight or a redraw, the
    // second reports a change of the inventory.
    AddEventListener<UITopBannerView>(EVENT_ITEM_UPDATE, {this, &UITopBannerView::OnFlyRequest});
    AddEventListener<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE, {this, &UITopBannerView::OnItemUpdate});
}

void UITopBannerView::Refresh(const Args&) {
    _balance->Reset();
}

void UITopBannerView::Push(std::vector<ETopBannerItem> showItems, bool isShop, ETopBannerAniType hideAni,
                           ETopBannerAniType showAni) {
    _showStack.push_back({std::move(showItems), isShop});
    ShowPopupState(hideAni, showAni);
}

void UITopBannerView::Pop(ETopBannerAniType hideAni, ETopBannerAniType showAni) {
    // Popping an empty stack is allowed, as a ClearAll may have come between a screen's push and
    // its pop.
    if (!_showStack.empty()) _showStack.pop_back();
    ShowPopupState(hideAni, showAni);
}

void UITopBannerView::ClearAll() {
    Logger::LogGreen("UITopBannerView ClearAll");
    _showStack.clear();
    // Lets a flight that is still waiting notice that its own entry is gone. Without this count
    // its Pop would remove an entry that another screen pushed after the clear.
    ++_clearCount;
    ShowPopupState(ETopBannerAniType::None, ETopBannerAniType::None);
}

Task<> UITopBannerView::ShowPopupState(ETopBannerAniType hideAni, ETopBannerAniType showAni) {
    // Each call takes a new number, and one that wakes from its fade with an old number leaves the
    // display to the newer call. If a push takes 1 and a pop takes 2 during the fade, call 1 stops
    // there. The stack is read only after the wait, so the counters follow its current top.
    const int index = ++_validIndex;
    Tween::KillAll(_uiGlobalCoin);
    Tween::KillAll(_uiStar);
    if (hideAni == ETopBannerAniType::Fade) {
        _uiGlobalCoin->FadeTo(0, kFadeTime);
        // Both fades start together and last equally long, so waiting for the star's covers the
        // coin's too.
        co_await _uiStar->FadeTo(0, kFadeTime);
        if (index != _validIndex) co_return;
    }
    SetShopActive(false);
    ShowCounter(_uiGlobalCoin, TopStateShows(ETopBannerItem::Coin), showAni);
    ShowCounter(_uiStar, TopStateShows(ETopBannerItem::Star), showAni);
    SetHeartActive(TopStateShows(ETopBannerItem::Heart));
}

// Only the last entry counts: with {Coin} below {Star}, coins stay hidden until the star entry is
// popped. An empty stack shows nothing.
bool UITopBannerView::TopStateShows(ETopBannerItem item) const {
    return !_showStack.empty() && std::ranges::count(_showStack.back().eTopBannerItems, item) > 0;
}

void UITopBannerView::SetShopActive(bool) {
    _uiShop->SetActive(false);
}

// Bypasses the stack, so the next ShowPopupState overrides what is set here.
void UITopBannerView::SetCoinActive(bool active, bool) {
    _uiGlobalCoin->GetNode()->SetActive(active);
}

void UITopBannerView::SetStarActive(bool active, bool) {
    _uiStar->GetNode()->SetActive(active);
}

void UITopBannerView::SetCoinAndStar(bool coin, bool star) {
    SetCoinActive(coin);
    SetStarActive(star);
}

void UITopBannerView::SetHeartActive(bool active) {
    if (active) {
        UITopHeartView::ShowTopHeartView();
    } else {
        UITopHeartView::HideTopHeartView();
    }
}

void UITopBannerView::UpdateAniParam(int itemType, int number) {
    if (ToItem(itemType) == ItemID::Coin) _balance->HoldBack(number);
}

void UITopBannerView::OnItemUpdate(const BaseEvent& event) {
    const auto change = event.As<GlobalEvent::UpdateItemEventParams>();
    if (!IsCurrency(change.ItemID)) return;
    // The hold must come before Render. Otherwise a counter at 100 would jump to 150 on a credit
    // of 50, before the coins have flown.
    if (change.Type == GlobalEvent::UpdateItemEventParams::Add) UpdateAniParam(ToInt(change.ItemID), change.Number);
    _balance->Render();
}

void UITopBannerView::FlyItem(ItemID item, Vec3 startPos) {
    UIEvent::DispatchEvent<UITopBannerView>(EVENT_ITEM_UPDATE, UpdateItemEventParams{false, ToInt(item), startPos});
}

void UITopBannerView::OnFlyRequest(const BaseEvent& event) {
    const auto request = event.As<UpdateItemEventParams>();
    if (!IsCurrency(ToItem(request.ItemID))) return;
    if (request.IsForce) return _balance->Render();
    FlyPendingCoins(ToItem(request.ItemID), request.FlyStartPos);
}

Task<> UITopBannerView::FlyPendingCoins(ItemID item, Vec3 startPos) {
    const int count = _balance->TakeFlightCount();
    if (count <= 0) co_return;
    // When the top entry has no coin counter, one is pushed for the flight to aim at and popped
    // after it.
    const bool needsCounter = !TopStateShows(ETopBannerItem::Coin);
    const int clearCount = _clearCount;
    if (needsCounter) Push({ETopBannerItem::Coin});
    co_await _balance->ShowCoinAnis(count, item, startPos, needsCounter ? kFramesBeforeFlight : 0);
    // A ClearAll in between has taken this flight's state away already.
    if (needsCounter && clearCount == _clearCount) Pop();
}

void UITopBannerView::PlayHeartFlyAni(Vec3 fromPos) {
    const Ref<Node> heart = _uiHeartAni;
    const Vec3 target = UITopHeartView::HeartIconWorldPos();
    heart->SetPosition(fromPos);
    heart->SetActive(true);
    // Flights share one heart node. The completion of an earlier one would hide it halfway through
    // the new one.
    _heartFlight.Kill();
    // The control point has the target's x and the start's y. From (0, 0) to (300, 800) it is
    // (300, 0), so the heart first moves sideways and then climbs.
    _heartFlight = MotionExtend::DoBezier2D(heart, fromPos, {target.x, fromPos.y, target.z}, target, 1s)
                       .SetEase(Ease::InOutSine)
                       .OnComplete([heart] { heart->SetActive(false); });
}

}  // namespace HotFix
