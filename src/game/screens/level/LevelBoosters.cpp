/*
 * Runs the booster buttons: draws how the next use is paid, takes the payment and passes the use
 * on to the rules, the bar, the board or the clock. Use picks the handler, which asks FindPayment
 * and stops if it gets none. The play is then paused for payment until a video, the shop or a
 * video offer closes, and a watched video calls Use again from the start. Hint, undo and shuffle
 * spend only after the rules have agreed.
 */
#include "game/screens/level/LevelBoosters.h"

#include "game/config/ConfigMgr.h"
#include "game/contracts/GuideId.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/screens/economy/UIAdRewardView.h"
#include "game/screens/economy/UINoADView.h"
#include "game/screens/economy/UIShopView.h"
#include "game/screens/level/AutoHint.h"
#include "game/screens/level/BoardMoves.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/LevelClock.h"
#include "game/screens/level/LevelGuides.h"
#include "game/screens/level/SlotRow.h"
#include "game/screens/shared/UIToastView.h"

namespace HotFix {
namespace {

constexpr auto NoHintNowText = "10354";
constexpr auto NoHintFoundText = "10414";
constexpr auto NoUndoNowText = "10628";
constexpr auto NothingToUndoText = "10331";
constexpr auto NoShuffleNowText = "10629";

constexpr float ButtonPitch = 170;
constexpr int DefaultFreezeSeconds = 5;

struct Booster {
    ItemID item;
    // A pointer to the config field rather than its value, so the unlock level is read from the
    // loaded config whenever the row is laid out.
    int TConstant::* unlockLevel;
};

/// From left to right.
constexpr std::array Boosters{
    Booster{ItemID::Hint, &TConstant::UnlockHintLevel}, Booster{ItemID::Shuffle, &TConstant::UnlockShuffleLevel},
    Booster{ItemID::Undo, &TConstant::UnlockUndoLevel}, Booster{ItemID::Freeze, &TConstant::UnlockFreezeLevel}};

void OfferForVideo(const UIAdRewardView::Param& offer) {
    UIDialogManager::Instance().Show<UIAdRewardView>(DialogAniType::MoveIn, {offer});
}

}  // namespace

void LevelBoosters::ParseComponentExt() {
    for (const Booster& booster : Boosters) {
        AddClickEvent(Window().ItemButton(booster.item)->GetComponent<Button>(),
                      {this, &LevelBoosters::Use, booster.item});
    }
    AddClickEvent(_uiBtnCloseAds, &LevelBoosters::OnOpenCloseAds);
}

void LevelBoosters::RegisterUIEvent() {
    Window().AddEventListener<UIShopView>(UIShopView::EVENT_CLOSE, {this, &LevelBoosters::OnShopContinue});
    Window().AddEventListener<UIAdRewardView>(UIAdRewardView::EVENT_CLOSE, {this, &LevelBoosters::OnAdRewardContinue});
    Window().AddEventListener<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE, {this, &LevelBoosters::RefreshItemFaces});
}

void LevelBoosters::RefreshItemFaces() const {
    for (const Booster& booster : Boosters) RefreshItemUI(booster.item);
}

void LevelBoosters::RefreshItemUI(ItemID id) const {
    const int held = DB::User().GetItemNum(id), cost = Constant::PriceOf(id);
    // Just one of the three faces shows. Stock comes first, then the video if the coins fall short
    // and the item is offered for one, else the price. With no stock, 50 coins and a cost of 100,
    // an item without a video offer still shows its price.
    const bool byVideo = held <= 0 && !DB::User().IsEnough(ItemID::Coin, cost) && Constant::IsOfferedForVideo(id);
    const Ref<Node> faces = Window().ItemButton(id)->Require("BG");
    faces->Require("uiNumber")->SetActive(held > 0);
    faces->Require("uiAD")->SetActive(byVideo);
    faces->Require("uiCoin")->SetActive(held <= 0 && !byVideo);
    faces->Find<Text>("uiNumber/uiTxt")->SetText(std::to_string(held));
    faces->Find<Text>("uiCoin/uiTxtValue")->SetText(std::to_string(cost));
}

void LevelBoosters::RefreshItemVisible(int level) const {
    std::vector<Ref<Node>> shown;
    for (const Booster& booster : Boosters) {
        const Ref<Node> button = Window().ItemButton(booster.item);
        button->SetActive(level >= Config().cfgTConstant.*booster.unlockLevel);
        if (button->IsActive()) shown.push_back(button);
    }
    _uiPropsRect->SetActive(!shown.empty());

    const float y = Window().ItemButton(ItemID::Undo)->LocalPosition().y;
    // Centres the row around 0. Four buttons start at 170 * (1 - 4) / 2 = -255 and stand at -255,
    // -85, 85 and 255; three stand at -170, 0 and 170. All take their height from the undo button.
    float x = ButtonPitch * (1 - static_cast<float>(shown.size())) / 2;
    for (const Ref<Node>& button : shown) {
        button->SetLocalPosition({x, y, 0});
        x += ButtonPitch;
    }
}

void LevelBoosters::Use(ItemID booster) {
    switch (booster) {
        case ItemID::Hint: OnClickHint(); break;
        case ItemID::Undo: OnClickUndo(); break;
        case ItemID::Shuffle: OnClickRefresh(); break;
        case ItemID::Freeze: OnClickFreeze(); break;
        default: break;
    }
}

void LevelBoosters::OnClickHint() {
    // Asked before the payment, so that a hint with nothing to offer opens neither a video nor the
    // shop.
    if (Control().UseHint().empty()) return UIToastView::ShowByLanguageId(NoHintNowText);
    Window().Guides().FinishGuide(GuideId::Hint);
    const auto payment = FindPayment(ItemID::Hint);
    if (!payment) return;
    const BalloonList balloons = Control().UseHint();  // the guide's end may have changed the play
    if (balloons.empty()) return UIToastView::ShowByLanguageId(NoHintFoundText);

    Spend(ItemID::Hint, *payment, ItemPlacement::usehint);
    for (const auto& balloon : balloons) {
        if (balloon->IsIceBalloon()) balloon->RemoveAllIceLayer();
        // Only the first balloon's tap may wear down a neighbour's ice, however many balloons the
        // hint sends to the bar.
        Window().Bar().OnClickBalloon(balloon, balloon == balloons.front());
    }
    UIEvent::DispatchEvent<GlobalEvent>(GlobalEvent::USE_HINT);
}

void LevelBoosters::OnClickUndo() {
    if (Control().Status == GameStatus::Waiting || Control().GetSlotCount() == 0) {
        return UIToastView::ShowByLanguageId(NoUndoNowText);
    }
    const auto payment = FindPayment(ItemID::Undo);
    if (!payment) return;
    // The undo is carried out once a payment is known but before it is spent, so an empty result
    // costs the player nothing.
    const BalloonList balloons = Control().UseBack(1);
    if (balloons.empty()) return UIToastView::ShowByLanguageId(NothingToUndoText);

    Window().Guides().FinishGuide(GuideId::Undo);
    Spend(ItemID::Undo, *payment, ItemPlacement::useundo);
    for (const auto& balloon : balloons) Window().Moves().DoBackMove(balloon);
    // The balloons that stay in the bar close the places left by those flying back. This has to
    // follow UseBack, which takes them out of the slots.
    Window().Bar().MoveToSlots();
    Window().Slots().CheckSlotWarning();
    Window().Hint().ResetAutoHintTimer();
    UIEvent::DispatchEvent<GlobalEvent>(GlobalEvent::USE_UNDO);
}

void LevelBoosters::OnClickRefresh() {
    if (Control().Status == GameStatus::Waiting) return UIToastView::ShowByLanguageId(NoShuffleNowText);
    const auto payment = FindPayment(ItemID::Shuffle);
    // The order of the two tests matters: without a payment the rules are not asked to shuffle,
    // and if they refuse, the function leaves before Spend.
    if (!payment || !Control().UseRefresh()) return;

    Window().Guides().FinishGuide(GuideId::Shuffle);
    Spend(ItemID::Shuffle, *payment, ItemPlacement::useshufle);
    // Waiting holds off a second shuffle and an undo while the board flies in; DoRefreshAni sets
    // the status back to Playing.
    Control().ChangeGameStatus(GameStatus::Waiting);
    Window().Moves().DoRefreshAni();
    UIEvent::DispatchEvent<GlobalEvent>(GlobalEvent::USE_SHUFFLE);
}

Task<> LevelBoosters::OnClickFreeze() {
    co_await Within(Play().Token());
    Window().Guides().FinishGuide(GuideId::Freeze);
    const auto payment = FindPayment(ItemID::Freeze);
    if (!payment) co_return;

    // Before the flight, or a second tap would find the same payment.
    Spend(ItemID::Freeze, *payment, ItemPlacement::useFreeze);
    co_await Window().PlayEffect(Window().ItemButton(ItemID::Freeze)->Position(),
                                 Window().Clock().CountDownText()->GetNode()->Position(),
                                 "Effect/eff_ice_tailing.prefab", 300ms);
    // The time is added only when the flying effect has reached the countdown. The config row
    // gives the length of the freeze, and without a row it is 5 seconds.
    const TItemList* row = Config().cfgTItemList.Find(ToInt(ItemID::Freeze));
    Control().AddFreezeTime(row ? row->EffectParam : DefaultFreezeSeconds);
}

void LevelBoosters::OnOpenCloseAds() {
    UIDialogManager::Instance().Show<UINoADView>(DialogAniType::MoveIn);
}

std::optional<Constant::Payment> LevelBoosters::FindPayment(ItemID booster) {
    // The token is taken when the payment is asked for, so the answer to a video stays tied to the
    // play that wanted it and not to a later one.
    const auto afterVideo = [this, booster, play = Play().Token()](bool watched) {
        OnVideoClosed(booster, watched, play);
    };
    const auto payment = Constant::IsUseItem(booster, AdPlacement::ad_freeitem, Control().Level, {this, afterVideo});
    // No payment means that a video or the shop is opening, so the clock must not run on. The
    // handlers for their closing lift this same pause reason.
    if (!payment) Window().Pause(PauseReason::Payment);
    return payment;
}

void LevelBoosters::Spend(ItemID booster, Constant::Payment payment, ItemPlacement placement) const {
    Control().UseItem(payment.UseId, payment.Number, placement);
    // A payment in coins is booked under the coin item, so the booster itself is recorded
    // separately. A use from stock needs no second entry.
    if (payment.UseId == ItemID::Coin) Control().TrackData.UseItem(booster, 1);
}

Task<> LevelBoosters::OnVideoClosed(ItemID booster, bool watched, CancelToken) {
    co_await NextFrame();  // a video that is not ready answers before the play has paused
    Window().Resume(PauseReason::Payment);
    // The handler starts over and asks for a payment again, so all its checks apply to the state
    // after the video. The pause is lifted either way, but only a watched video leads to a use.
    if (watched) Use(booster);
}

/// Also hears the shop that the revive offer opens. The play is lost then, and resuming leaves it so.
void LevelBoosters::OnShopContinue(const BaseEvent& event) {
    const auto& shop = event.As<UIShopView::Param>();
    const int level = Control().Level;
    // A purchase resumes the play. A shop closed without one leads to a video offer instead: for
    // the booster that was wanted, or for coins if the shop was opened for a revive. The play
    // stays paused behind that offer, and OnAdRewardContinue resumes it.
    if (shop.IsPay) {
        Window().Resume(PauseReason::Payment);
        if (Control().Status == GameStatus::Fail) return;
    } else if (std::ranges::count(Boosters, shop.ItemID, &Booster::item) != 0) {
        OfferForVideo({level, shop.ItemID, AdPlacement::ad_freeitem, ItemPlacement::freeitem});
    } else if (shop.ItemID == ItemID::Revive) {
        OfferForVideo({level, ItemID::Coin, AdPlacement::ad_more_coin, ItemPlacement::nocoinpopup});
    }
    AdsUtils::I().ShowBanner();
}

void LevelBoosters::OnAdRewardContinue(const BaseEvent& event) {
    const auto& offer = event.As<UIAdRewardView::ParamClose>();
    Window().Resume(PauseReason::Payment);
    if (Control().Status == GameStatus::Fail) return;
    AdsUtils::I().ShowBanner();
    // The reward may also be coins, from the offer after a revive shop. Use passes over items that
    // are not boosters, so nothing more happens then.
    if (offer.IsSucc) Use(static_cast<ItemID>(offer.ItemID));
}

}  // namespace HotFix
