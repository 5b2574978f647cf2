/*
 * Credits the stars of a win and then plays the settlement as one timed sequence. Refresh stores
 * the parameter, hides the groups, fills the texts, adds the stars and starts Celebrate, which
 * reveals the score, fills both chest bars, waits for the claim of each full chest and ends in
 * Finish. Only Finish makes the buttons usable, so they offer no way out while a chest is still to
 * be claimed. From there the player can take coins for a video, open the daily gift, or leave
 * through OnNext or OnHome, which both close the view in Leave.
 */
#include "game/screens/results/UISettlementView.h"

#include "core/localization/LanguageText.h"
#include "core/util/MotionExtensions.h"
#include "framework/time/DateUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/level/UIBalloonGameControl.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/PlayerTimeMgr.h"
#include "game/managers/RewardConfigMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/ads/AdsUtils.h"
#include "game/screens/economy/UIDailyGiftView.h"
#include "game/screens/results/ChestProgress.h"
#include "game/screens/results/LevelDialogs.h"
#include "game/screens/settings/UIReviewView.h"
#include "game/screens/shared/UITopBannerView.h"
#include "game/screens/shared/UIUniversalChestView.h"

namespace HotFix {
namespace {

constexpr int kTextToNewEvent = 10311;
constexpr int kTextToCalendar = 10555;
constexpr int kTextChallengeWon = 10556;

// Groups wait at 70 percent of their size and grow to full size while they fade in.
constexpr float kHiddenScale = 0.7f;
constexpr Seconds kRevealTime = 300ms, kFillTime = 600ms;
constexpr Seconds kStarFlightTime = 500ms;
constexpr float kStarFlightDip = 500, kStarChestOffset = 260;

/// A local time is saved as its UTC ticks with the top bit set; the two top bits are never part of the ticks.
constexpr int64_t kLocalTimeBit = std::numeric_limits<int64_t>::min();
// The shift leaves the low 62 bits set, which drops the sign bit and the one below it.
constexpr int64_t kTicksMask = std::numeric_limits<int64_t>::max() >> 1;

int64_t BinaryNow() {
    return Clock::UtcNow().Ticks | kLocalTimeBit;
}

// Values from BinaryNow come back converted to local time, so that IsToday compares them with the
// local day. A value without the top bit is taken as it stands.
DateTime FromBinary(int64_t binary) {
    const DateTime time{binary & kTicksMask};
    return binary & kLocalTimeBit ? Clock::ToLocal(time) : time;
}

bool IsToday(DateTime time) {
    return DateTimeExtend::IsSameDay(time, Clock::Now());
}

Ref<CanvasGroup> GroupOf(const Ref<Node>& node) {
    return node->GetOrAddComponent<CanvasGroup>();
}

// Fading a group out does not keep it from taking taps, so both flags are switched along with its
// visibility.
void SetTouchable(const Ref<Node>& group, bool isTouchable) {
    GroupOf(group)->interactable = isTouchable;
    GroupOf(group)->blocksRaycasts = isTouchable;
}

// Touch is enabled at once, while the fade and the growth still run for 300 ms.
void Reveal(const Ref<Node>& group) {
    group->FadeTo(1, kRevealTime);
    group->ScaleTo(1, kRevealTime);
    SetTouchable(group, true);
}

/// Whether to ask for a rating now. Each rating level comes up once; those the player has long passed go unasked.
bool TakeRatingPrompt() {
    User& user = DB::User();
    const TConstant& constants = Config().cfgTConstant;
    if (user.HasShownReview || GlobalMgr::PlayerTimeMgr().TotalLoginDays() < constants.ShowReviewDay) return false;

    const IntList& levels = constants.ShowReviewLevel;
    for (int i = 0; i < std::ssize(levels); ++i) {
        // The list stores indexes into ShowReviewLevel, not levels, so reordering that table would
        // change which prompts count as used.
        if (user.ShowReviewList.Contains(i)) continue;
        // With levels 10 and 30, a player at 35 has outgrown the first: it is marked without a
        // prompt and the loop goes on to 30, which asks. At 20 the first one asks, at 5 none does.
        // The last entry cannot be outgrown, and a next entry below 1 does not count as a level.
        const bool isOutgrown = i + 1 < std::ssize(levels) && levels[i + 1] >= 1 && user.Level > levels[i + 1];
        if (!isOutgrown && user.Level < levels[i]) continue;
        // Marked before the prompt is even shown, so a player who dismisses it is not asked again
        // for this level.
        user.ShowReviewList.Add(i);
        if (!isOutgrown) return true;
    }
    return false;
}

/// Ends within the claim, so whatever follows is saved together with the chest's rewards.
Task<> OpenAndAwaitClaim(UIUniversalChestParam chest) {
    // The callback holds its own copy of the signal and so does not refer into this coroutine's
    // frame.
    const Signal<> claimed;
    chest.CallBack_OnClaimSuccess = [claimed] { claimed.Set(); };
    UIUniversalChestView::Open(chest);
    co_await claimed;
}

}  // namespace

void UISettlementView::ParseComponentExt() {
    AddClickEvent(_onceRVBtn, &UISettlementView::OnVideoCoins);
    AddClickEvent(_nextBtn, &UISettlementView::OnNext);
    AddClickEvent(_uiBtnHome, &UISettlementView::OnHome);
    AddClickEvent(_uiBtnDailyGift, &UISettlementView::OnDailyGift);
    UITopBannerView::I()->Push({ETopBannerItem::Coin});
}

void UISettlementView::RegisterUIEvent() {
    // Taking the gift runs the same check that first showed the button, which then hides it for
    // the rest of the day.
    AddEventListener<UIDailyGiftView>(UIDailyGiftView::EVENT_REWARD_GIFT,
                                      {this, &UISettlementView::ShowDailyGiftButton});
}

void UISettlementView::Refresh(const Args& args) {
    _settlementParam = args.Get<Param>(0);
    const ActivityMgr& events = GlobalMgr::ActivityMgr();
    const auto balloonPass = events.GetActivity<BalloonPassActivity>();
    // Worked out once, before ShowTexts, so that the label of the next button and the way OnNext
    // goes agree.
    _hasNewActivityUnlock = events.HasUnlockActivity() || (balloonPass && balloonPass->HasUnlockNormalReward());
    HideUntilDue();
    ShowTexts();

    // The stars must be in the account before Celebrate counts them for the star chest. LevelStars
    // is where UIMultiRewardsView parks a multiplied win until this credit, so it is cleared right
    // after it.
    DB::User().AddItem(ItemID::Star, _settlementParam.StarNum, _settlementParam.Level, ItemPlacement::ingame);
    DB::User().LevelStars = 0;
    Celebrate();
}

void UISettlementView::OnClosed() {
    UIDialogView::OnClosed();
    UITopBannerView::I()->Pop();
}

void UISettlementView::HideUntilDue() {
    for (const Ref<Node>& group :
         std::initializer_list<Ref<Node>>{_score, _giftProgress, _starProgress, _buttonGroup}) {
        GroupOf(group)->alpha = 0;
        group->SetLocalScale(kHiddenScale);
    }
    SetTouchable(_buttonGroup, false);
    // The home button is faded and locked on its own, and Finish reveals it with a call of its
    // own.
    GroupOf(_uiBtnHome->GetNode())->alpha = 0;
    SetTouchable(_uiBtnHome->GetNode(), false);
    _uiBtnDailyGift->GetNode()->SetActive(false);
    if (RuntimeUtils::PayUserNoRV()) {
        LevelDialogs::StopAnimator(_onceRVBtn->GetNode());
        _onceRVBtn->GetNode()->SetActive(false);
    }
}

void UISettlementView::ShowTexts() {
    const Ref<Node> next = _nextBtn->GetNode();
    const Ref<Node> nextLabel = next->Require("PlayBtnTxt");
    // After level 12 the plain label ends in " 13". The hard mark below is looked up for the same
    // next level.
    const int nextLevel = _settlementParam.Level + 1;
    if (IsChallenge()) {
        const Challenge& day = DB::Challenge();
        nextLabel->GetComponent<Text>()->SetText(LangMgr::GetTxt(kTextToCalendar));
        _uiTitleTxt->SetText(Format("<size=50>{0}  {1}  {2}</size>\n{3}",
                                    LangMgr::GetTxt(Constant::MONTH_LANGUAGE.at(day.CMonth)), day.CDay(), day.CYear(),
                                    LangMgr::GetTxt(kTextChallengeWon)));
    } else if (_hasNewActivityUnlock) {
        nextLabel->GetComponent<Text>()->SetText(LangMgr::GetTxt(kTextToNewEvent));
    } else {
        nextLabel->GetComponent<LanguageText>()->SetText(LevelDialogs::LevelWord(), "", Format(" {0}", nextLevel));
    }
    // Narrower than _hasNewActivityUnlock: a balloon pass reward alone changes the label but does
    // not show this mark.
    next->Require("uiNewEvent")->SetActive(!IsChallenge() && GlobalMgr::ActivityMgr().HasUnlockActivity());
    // The level number is adjusted for the level type before the lookup. A missing row simply
    // means no hard mark.
    const TLevel* nextRow =
        Config().cfgTLevel.Find(UIBalloonGameControl::AdjustLevel(nextLevel, _settlementParam.Type));
    next->Require("uiHard")->SetActive(nextRow && nextRow->IsHard == 1);

    _score->Find<Text>("LevelTxt")->SetText(std::to_string(_settlementParam.Level));
    _starTxt->SetText(Format("x{0}", _settlementParam.StarNum));
    // Starts at the value shown last time; Celebrate counts up from it later.
    _intTxt->SetText(std::to_string(DB::User().LastIntelligence));
}

Task<> UISettlementView::Celebrate() {
    co_await WhileAlive(this);
    const User& user = DB::User();
    ChestProgress levels, stars;
    const auto* levelChest = RewardConfigMgr::Instance().GetMosaicorLevelReward(user.Level - 1, levels.Count);
    if (levelChest) levels.Goal = levelChest->GoalNum;
    // An empty count also keeps the copper border away and skips ClaimLevelChest below.
    if (IsChallenge() && levels.IsFull()) levels.Count = 0;  // That chest came with the last main level.
    const int starsHeld = user.GetItemNum(ItemID::Star);
    const auto* starChest = RewardConfigMgr::Instance().GetTileStarStepReward(starsHeld, user.StarStep);
    if (starChest) stars.Goal = starChest->GoalNum;
    // Capped for display, so 130 stars towards a goal of 100 show as a full bar and not as more
    // than full.
    stars.Count = std::min(starsHeld, stars.Goal);

    co_await Delay(450ms);
    Reveal(_score);
    Reveal(_giftProgress);
    Reveal(_starProgress);
    co_await Delay(250ms);
    // Not awaited, so the bars start to fill 200 ms later while stars are still in the air.
    FlyStars();
    co_await Delay(200ms);
    levels.ShowOn(_giftProgress, "Gift", kFillTime);
    stars.ShowOn(_starProgress, "Star", kFillTime);
    ShowBoarder(levels.IsFull() ? LevelBoarderType::Copper : LevelBoarderType::Normal);
    ShowVideoCoins();
    co_await Delay(1100ms);
    // Counts up over one second. Each step also stores the value it shows, see ShowIntelligence.
    Tween::IntValue(user.LastIntelligence, user.Intelligence, 1s, {this, &UISettlementView::ShowIntelligence})
        .SetTarget(_intTxt);

    // The chests open one after the other, since each claim is awaited. The pointer is tested as
    // well as the bar, because without a row there is nothing to claim.
    if (levelChest && levels.IsFull()) co_await ClaimLevelChest(levelChest);
    if (starChest && stars.IsFull()) co_await ClaimStarChest(starChest);
    Finish();
}

Task<> UISettlementView::FlyStars() {
    co_await WhileAlive(this);
    // About one flying star for two won, within limits: 3 won still send 2, 10 send 5, and 40 send
    // no more than 8.
    const int count = std::clamp(_settlementParam.StarNum / 2, 2, 8);
    // The delay equals the flight time, so the chest begins to shake when the first star arrives,
    // with one shake for each star.
    _starGift->PunchRotation({0, 0, -10}, 120ms, 1, 0.5f).SetLoops(count).SetDelay(kStarFlightTime);

    const Vec3 start = _starImage->LocalPosition();
    const Vec3 chest = _starProgress->LocalPosition() + Vec3(kStarChestOffset, 0, 0);
    for (int i = 0; i < count; ++i) {
        const Ref<Node> star = _starImage->Clone(_uiContentNode);
        star->SetActive(true);
        star->ScaleTo(0.5f, 400ms);
        Tween::DelayedCall(300ms, [] { SoundExtend::PlaySound(SoundId::Coin); }).SetLink(this);
        // The middle point lies 500 below the start, so a star first dips and then curves up to
        // the chest. On arrival the clone is only hidden, and it stays under the content node.
        MotionExtensions::DoLocalBezier(star, start, start - Vec3(0, kStarFlightDip, 0), chest, kStarFlightTime)
            .OnComplete([star] { star->SetActive(false); });
        co_await Delay(100ms);
    }
}

void UISettlementView::ShowBoarder(LevelBoarderType type) {
    _score->Require("uiNormalCircle")->SetActive(type == LevelBoarderType::Normal);
    _score->Require("uiImgCopper")->SetActive(type == LevelBoarderType::Copper);
    _score->Require("uiImgSilver")->SetActive(type == LevelBoarderType::Silver);
    _score->Require("uiImgGold")->SetActive(type == LevelBoarderType::Gold);
}

void UISettlementView::ShowIntelligence(int intelligence) {
    // Saved at each step, so if the count is cut short, the next settlement goes on from the
    // number last seen.
    DB::User().LastIntelligence = intelligence;
    _intTxt->SetText(std::to_string(intelligence));
}

// Holds what both chests have in common, including the spot their rewards fly from. The caller
// adds type, rewards and tracking. Doubling is offered from the unlock level on, that level
// included.
UIUniversalChestParam UISettlementView::ChestAt(const Ref<Node>& icon) const {
    return {.GameType = _settlementParam.GameType,
            .Level = _settlementParam.Level,
            .IsAutoOpen = true,
            .IsForceOpen = true,
            .IncludeDouble = _settlementParam.Level >= Config().cfgTConstant.ChestMultiplyRewardUnlock,
            .BeforeFlyInPosition = icon->Position()};
}

Task<> UISettlementView::ClaimLevelChest(const TMainLevelPassReward* row) {
    UIUniversalChestParam chest = ChestAt(_uiImgGift);
    chest.ChestType = EChestType::PassLevel;
    chest.RewardItemIds = row->ItemType;
    chest.RewardItemNums = row->ItemNum;
    chest.TrackNormalGetCoinPoint = ItemPlacement::levelchest;
    chest.TrackDoubleGetCoinPoint = ItemPlacement::levelchest_rv;
    chest.TrackDoubleRvPlacement = AdPlacement::ad_levelchest_multiplex;
    co_await OpenAndAwaitClaim(chest);
    // Follows the await directly so that the reset belongs to the same save as the rewards.
    // Another wait in between would let a player keep the rewards and still have the chest
    // progress.
    DB::User().LevelChest = 0;
    _uiImgGift->Require("geted")->SetActive(true);
}

Task<> UISettlementView::ClaimStarChest(const TStarChest* row) {
    UIUniversalChestParam chest = ChestAt(_starGift);
    chest.ChestType = EChestType::PassLevelStar;
    chest.RewardItemIds = row->ItemType;
    chest.RewardItemNums = row->ItemNum;
    chest.TrackNormalGetCoinPoint = ItemPlacement::starchest;
    chest.TrackDoubleGetCoinPoint = ItemPlacement::starchest_rv;
    chest.TrackDoubleRvPlacement = AdPlacement::ad_starchest_multiplex;
    co_await OpenAndAwaitClaim(chest);

    // Paid for only now, so that a player who quits with the chest open still has the stars.
    User& user = DB::User();
    // Moves on to the next chest. Only the goal is taken, so of 130 stars at a goal of 100, 30
    // stay and count for that next chest.
    user.StarStep = user.StarStep + 1;
    user.UseItem(ItemID::Star, row->GoalNum, _settlementParam.Level, ItemPlacement::redeemstarchest);
    _starGift->Require("geted")->SetActive(true);
}

void UISettlementView::Finish() {
    // The call itself marks the rating level as used, so it must run once for each settlement and
    // not as a mere check.
    if (TakeRatingPrompt()) UIDialogManager::Instance().Show<UIReviewView>(DialogAniType::MoveIn);
    _uiContentNode->Require("ThemeProgress/BaseRoot")->SetActive(true);
    _giftProgress->SetActive(true);
    Reveal(_buttonGroup);
    Reveal(_uiBtnHome->GetNode());
    ShowDailyGiftButton();
    LevelDialogs::StopAnimator(_onceRVBtn->GetNode());
    LevelDialogs::StopAnimator(_nextBtn->GetNode());
}

bool UISettlementView::HasWatchedVideoToday() const {
    return IsToday(FromBinary(_lastRVTimeStamp));
}

// The label and the payment both ask here, so they agree unless the day changes in between.
int UISettlementView::VideoCoins() const {
    const TConstant& constants = Config().cfgTConstant;
    return HasWatchedVideoToday() ? constants.FinishPageNormalRvCoin : constants.FinishPageFirstRvCoin;
}

void UISettlementView::ShowVideoCoins() {
    // Kept for each game type, so the higher or lower first amount of one game does not depend on
    // videos watched in another. The copy in the view is not renewed after a payment.
    _lastRVTimeStamp = DB::User().MiniGameLastRVTime.ValueOr(ToInt(_settlementParam.GameType));
    _onceRVBtn->GetNode()->Require("OnceFlag")->SetActive(!HasWatchedVideoToday());
    _onceRVBtn->GetNode()->Find<Text>("RvCountTxt")->SetText(Format("+{0}", VideoCoins()));
}

Task<> UISettlementView::OnVideoCoins() {
    const int level = _settlementParam.Level;
    // Chosen before the video, since the ad call needs it. The reward is worked out again
    // afterwards, so a video that ends after midnight can pay as the first of the new day.
    const AdPlacement placement =
        HasWatchedVideoToday() ? AdPlacement::ad_levelcomplete_direct : AdPlacement::ad_levelcomplete_first_direct;
    // The flag is set only after a rewarded video, because the right side is skipped otherwise. A
    // failed video can be tried again, while a second finished one pays nothing.
    if (!co_await AdsUtils::I().ShowRewardAdsAsync(placement, level) || std::exchange(_isVideoPaid, true)) co_return;

    const bool isFirst = !HasWatchedVideoToday();
    DB::User().AddItem(ItemID::Coin, VideoCoins(), level,
                       isFirst ? ItemPlacement::complete_first_rv : ItemPlacement::complete_rv);
    // Only the first video of a day is stamped; later ones find the day already marked.
    if (isFirst) DB::User().MiniGameLastRVTime.Set(ToInt(_settlementParam.GameType), BinaryNow());
    UITopBannerView::FlyItem(ItemID::Coin);
    // The view may be gone when the video ends. The coins are paid all the same and only the
    // button is left alone.
    if (!IsDestroyed()) _onceRVBtn->GetNode()->SetActive(false);
}

void UISettlementView::ShowDailyGiftButton() {
    const bool isUnlocked = _settlementParam.Level >= Config().cfgTConstant.DailyRewardUnlockLevel;
    // This time is used as plain ticks, without FromBinary, unlike the stamp of the last video.
    _uiBtnDailyGift->GetNode()->SetActive(isUnlocked && !IsToday({DB::DailyGift().LastRewardGiftTime}));
}

void UISettlementView::OnDailyGift() {
    UIDialogManager::Instance().Show<UIDailyGiftView>(DialogAniType::None, {"game_mosaicor"});
}

void UISettlementView::OnNext() {
    // After a challenge there is no next level to start, and a new unlock is shown at home, so the
    // button then acts as the home button.
    if (_hasNewActivityUnlock || IsChallenge()) return OnHome();
    UIEvent::DispatchEvent<UISettlementView>(UISettlementNextLevel);
    Leave(AdPlacement::ad_level_complete_nextlevel);
}

void UISettlementView::OnHome() {
    LevelDialogs::GoHomeAfterWin(_settlementParam.Type);
    Leave(IsChallenge() ? AdPlacement::ad_challenge_level_complete_home : AdPlacement::ad_level_complete_home);
}

// The view is closed before the ad is requested, whichever button led here. The placement tells
// the two ways out apart.
void UISettlementView::Leave(AdPlacement interstitial) {
    UIDialogManager::Instance().Close(this);
    AdsUtils::I().ShowInterstitialAds(interstitial, _settlementParam.GameType, _settlementParam.Level);
}

}  // namespace HotFix
