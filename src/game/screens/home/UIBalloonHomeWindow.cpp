/*
 * Builds the home screen from child views and bound widgets, then redraws it from the player's
 * data whenever the window becomes active. OnActive starts RunOpening, a coroutine that fixes the
 * order: taps are swallowed while the level, wheel, chests, offers, activity icons and collection
 * bar are brought up to date, and come back before the bundle icons, the jump to the calendar and
 * the pop-up check. Between openings, listeners for language, wheel, purchase, item and shop
 * events redraw just the part concerned or raise a follow-up dialog.
 */
#include "game/screens/home/UIBalloonHomeWindow.h"

#include "framework/sound/SoundManager.h"
#include "framework/time/DateUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/Screens.h"
#include "game/level/UIBalloonGameControl.h"
#include "game/managers/AdRewardMgr.h"
#include "game/managers/GamePushMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/models/LuckyWheelDataModel.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/economy/UIAdRewardView.h"
#include "game/screens/economy/UIShopView.h"
#include "game/screens/economy/UIVideoRewardView.h"
#include "game/screens/events/wheel/UILuckyWheelView.h"
#include "game/screens/home/CollectionBarSubView.h"
#include "game/screens/home/HomeChests.h"
#include "game/screens/home/HomeIconColumns.h"
#include "game/screens/home/HomeNavbar.h"
#include "game/screens/settings/UICommonSettingView.h"

namespace HotFix {

namespace {

constexpr int kTextLevel = 10020;
constexpr int kTextVideoRewardReady = 10029;
constexpr int kTextFreeSpin = 10710;

/// The longest that the collection bar may keep the player from tapping.
constexpr Seconds kCollectionWait = 5s;

// The level is read at the press, not when the button is wired, so the button needs no rebinding
// as the player advances.
void PlayNextLevel() {
    RuntimeUtils::OpenBooster(DB::User().Level, LevelType::Main, BoosterDialogSource::Home);
}

}  // namespace

UIBalloonHomeWindow::UIBalloonHomeWindow() : UIWindowBase("uiBalloonHome") {}
UIBalloonHomeWindow::~UIBalloonHomeWindow() = default;

void UIBalloonHomeWindow::InitWindowParam() {
    WindowId = UIWindowId::UI_HOME_BALLOON_WINDOW;
}

void UIBalloonHomeWindow::ParseComponent() {
    _navbar = Bind<HomeNavbar>(Root);
    _chests = Bind<HomeChests>(_uiSafeArea);
    _icons = Bind<HomeIconColumns>(_uiSafeArea);
    _collectionBarSubView = Bind<CollectionBarSubView>(_uiSafeArea->Require("CollectionBar"));
    _collectionBarSubView->HomeViewParent = this;
}

void UIBalloonHomeWindow::ParseComponentExt() {
    AddClickEvent(_uiBtnPlay, &PlayNextLevel, {.scale = 0.95f});
    AddClickEvent(_uiBtnNoADs, [] { Screens::I().ShowNoAdsOffer(); });
    AddClickEvent(_uiBtnSetting, [] {
        UIDialogManager::Instance().Show<UICommonSettingView>(DialogAniType::MoveIn,
                                                              {UICommonSettingView::SettingType::MainSetting});
    });
    AddClickEvent(_uiBtnVideoReward,
                  [] { UIDialogManager::Instance().Show<UIVideoRewardView>(DialogAniType::MoveIn); });
    AddClickEvent(_uiBtnLuckyWheel, [] { UIDialogManager::Instance().Show<UILuckyWheelView>(); });

    // Both methods compose their texts in code from LangMgr, so a change of language has to run
    // them again.
    ListenLanguage({this, &UIBalloonHomeWindow::RefreshLevel});
    ListenLanguage({this, &UIBalloonHomeWindow::RefreshLuckyWheelBtn});
    Listen(LuckyWheelDataModel::Instance(), LuckyWheelEvent::UpDateLuckyWheelStatus,
           {this, &UIBalloonHomeWindow::RefreshLuckyWheelBtn});
    // Someone who pays is offered the ad-free game at once, whatever their level.
    Listen(Global::Dispatcher(), GlobalEvent::IapSuccess,
           {this, [this] { _uiBtnNoADs->GetNode()->SetActive(!DB::User().NoAds); }});
}

void UIBalloonHomeWindow::RegisterUIEvent() {
    AddEventListener<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE, {this, &UIBalloonHomeWindow::OnItemUpdate});
    AddEventListener<UIShopView>(UIShopView::EVENT_CLOSE, {this, &UIBalloonHomeWindow::OnShopClosed});
}

void UIBalloonHomeWindow::OnActive(const Args& args) {
    // Music that is already playing carries on, so coming back to this screen does not start the
    // track over.
    if (!SoundManager::Instance().IsBgmPlaying()) SoundExtend::PlayBackGroundSound(SoundId::Music);
    // Without an argument the placement is "normal", which Push ignores, so the player stays on
    // the home tab. The task is not awaited: OnActive returns while the opening may still be
    // running.
    RunOpening(args.Find<std::string>(0).value_or("normal"));
}

// The placement is taken by value because the coroutine goes on after OnActive has returned, when
// a reference to the caller's string would be dangling.
Task<> UIBalloonHomeWindow::RunOpening(std::string placement) {
    co_await WhileAlive(this);
    // The swallowing node stays up until the matching call below, so whatever is awaited in
    // between has to finish, or the screen stays deaf to taps.
    SetClickEnable(false);
    _navbar->OpenOnHome();

    RefreshLevel();
    _navbar->SetChallengeView();
    RefreshLuckyWheelBtn();
    _navbar->CheckTaskEntrance();
    _navbar->RefreshTaskBtnState();
    _chests->SetBoxProgress();
    RefreshNoADs();
    RefreshVideoReward();
    co_await RefreshActivity();
    // Taps come back before the bundle icons are awaited, so a slow refresh there does not hold up
    // the player.
    SetClickEnable(true);

    co_await _icons->RefreshBundleActivity();
    Push(placement);
    GamePushMgr::Instance().CheckGamePush();
    // Scaling comes last, when both the activity icons and the bundle icons have been refreshed.
    _icons->AdjustActivityIconScale();
}

Task<> UIBalloonHomeWindow::RefreshActivity() {
    _navbar->RefreshChartsBtnView(true);
    _collectionBarSubView->RefreshView();
    co_await _icons->RefreshActivityIcons();
    // Whichever ends first lets the opening go on: an animation of 2 seconds costs 2 seconds, one
    // of 8 seconds costs only the 5 of the limit.
    co_await WhenAny(_collectionBarSubView->ShowProgressAdd(), Delay(kCollectionWait));
}

// Matches by substring: "challenge_win" would open the calendar with false, "challenge" alone with
// true, and "normal" returns at the first line.
void UIBalloonHomeWindow::Push(const std::string& placement) {
    if (placement.find("challenge") == std::string::npos) return;
    const bool won = placement.find("win") != std::string::npos;
    OnNavbarChange(ChallengeTab, {!won});
}

void UIBalloonHomeWindow::OnNavbarChange(int index, const Args& args) {
    _navbar->Select(index, args);
}

// Swells to 1.2 and settles at 1 again, 300 ms in all.
void UIBalloonHomeWindow::PlayButtonAnim() {
    const Ref<Node> button = _uiBtnPlay->GetNode();
    Sequence().Append(button->ScaleTo(1.2f, 150ms)).Append(button->ScaleTo(1, 150ms));
}

void UIBalloonHomeWindow::RefreshLevel() {
    const User& user = DB::User();
    _uiTxtLevel->SetText(Format("{0} {1}", LangMgr::GetTxt(kTextLevel), user.Level()));
    _uiTxtIntelligence->SetText(std::to_string(user.Intelligence()));
    // The text above shows the player's own level number, while the hard mark is looked up under
    // the number that AdjustLevel returns. A number without a row in the table shows no mark.
    const TLevel* level = Config().cfgTLevel.Find(UIBalloonGameControl::AdjustLevel(user.Level, LevelType::Main));
    _imgHard->SetActive(level && level->IsHard == 1);
}

void UIBalloonHomeWindow::RefreshLuckyWheelBtn() {
    const LuckyWheelDataModel& wheel = LuckyWheelDataModel::Instance();
    _uiBtnLuckyWheel->GetNode()->SetActive(wheel.Unlock());
    _uiRedPointLuckyWheel->SetActive(wheel.ShowRedPoint());
    _uiLuckySliderBG->SetActive(!wheel.IsFreeSpin());
    // With a free spin waiting, the progress bar is hidden and the text says so, so the count
    // below is neither needed nor drawn.
    if (wheel.IsFreeSpin()) return _uiTxtLuckyWheelStatus->SetText(LangMgr::GetTxt(kTextFreeSpin));

    const int wins = DB::LuckyWheel().FreeGoal;
    // Both counts are cast first, because integer division would leave the bar empty until the
    // goal is met. With 3 wins of 5 the fill is 0.6 and the text reads "3/5".
    _uiLuckyWheelSlider->SetFillAmount(static_cast<float>(wins) / static_cast<float>(wheel.FreeGoalMax()));
    _uiTxtLuckyWheelStatus->SetText(Format("{0}/{1}", wins, wheel.FreeGoalMax()));
}

void UIBalloonHomeWindow::RefreshNoADs() {
    const User& user = DB::User();
    // Needs both the level and a player without the ad-free game. The listener for IapSuccess
    // tests only the second.
    _uiBtnNoADs->GetNode()->SetActive(user.Level >= Config().cfgTConstant.NoAdsUnlockLevel && !user.NoAds);
}

void UIBalloonHomeWindow::RefreshVideoReward() {
    const bool unlocked = DB::User().Level >= Config().cfgTConstant.VideoRewardUnlockLevel;
    _uiBtnVideoReward->GetNode()->SetActive(unlocked);
    // The countdown is started only when the button is on show; below the unlock level this method
    // sets no timer going.
    if (unlocked) _videoRewardTimer.EverySecond({this, &UIBalloonHomeWindow::ShowVideoRewardTime});
}

void UIBalloonHomeWindow::ShowVideoRewardTime() {
    if (!_uiVideoRewardRedPoint) return;
    const TimeSpan wait = GlobalMgr::AdRewardMgr().TimeUntilNextReset();
    // MinValue is a marker for "ready now", not a length of time, so it must be caught before the
    // wait is formatted as a countdown.
    const bool due = wait == TimeSpan::MinValue();
    _uiVideoRewardRedPoint->SetActive(due);
    _uiTxtVideoRewardTimer->SetText(due ? LangMgr::GetTxt(kTextVideoRewardReady)
                                        : DateUtils::FormatToCommonFormat2(wait));
}

void UIBalloonHomeWindow::OnItemUpdate(const BaseEvent& event) {
    // Chest progress follows stars alone, so updates of other items cause no redraw.
    if (event.As<GlobalEvent::UpdateItemEventParams>().ItemID == ItemID::Star) _chests->SetBoxProgress();
}

void UIBalloonHomeWindow::OnShopClosed(const BaseEvent& event) {
    // A visit that ended in a purchase gets no further offer; after any other, the player may earn
    // coins by watching an ad.
    if (event.As<ShopParam>().IsPay) return;
    UIDialogManager::Instance().Show<UIAdRewardView>(
        DialogAniType::MoveIn,
        {UIAdRewardView::Param{DB::User().Level, ItemID::Coin, AdPlacement::ad_more_coin, ItemPlacement::nocoinpopup}});
}

void UIBalloonHomeWindow::Dispose() {
    // The icons are empty until ParseComponent has run, so a window disposed of before that skips
    // this step.
    if (_icons) _icons->DisposeActivity();
    UIWindowBase::Dispose();
}

}  // namespace HotFix
