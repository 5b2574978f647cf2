/*
 * Brings the game from the launch view to its first window. Awake readies the loading bar, the
 * screens and the sound; Start then runs StartUp, a coroutine that opens the save, loads the
 * tables, initialises the managers and ends by starting RunGame. Meanwhile Update moves the bar
 * each frame. The two sides meet in _isInitFinished, which RunGame sets once the first window is
 * open, and the launch view goes only when that flag is set and the bar is full.
 */
#include "app/ApplicationHotFixEntry.h"

#include "core/Logger.h"
#include "core/bundles/AssetBundleVersion.h"
#include "core/localization/LangMgr.h"
#include "core/resources/SpriteAtlasMgr.h"
#include "core/ui/Loading.h"
#include "core/ui/UIRoot.h"
#include "engine/platform/Device.h"
#include "engine/scene/Registry.h"
#include "framework/sound/SoundManager.h"
#include "framework/time/DateUtils.h"
#include "game/level/piece/BalloonPool.h"
#include "game/managers/GamePushMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/IapManager.h"
#include "game/managers/offers/BundleDataModel.h"
#include "game/player/ConfigExtend.h"
#include "game/player/CountrySystemUtils.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/player/models/BoosterDataModel.h"
#include "game/player/models/HeartDataModel.h"
#include "game/player/models/LuckyWheelDataModel.h"
#include "game/screens/GameScreens.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/home/UIBalloonHomeWindow.h"
#include "game/screens/level/UIBalloonGameWindow.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UIGuideView.h"
#include "game/screens/shared/UILoadingView.h"
#include "game/screens/shared/UIToastView.h"
#include "game/screens/shared/UITopBannerView.h"
#include "shell/analytics/TrackEvent.h"

namespace HotFix {

REGISTER_COMPONENT(ApplicationHotFixEntry);

namespace {

using Shell::TrackEvent;
using Shell::TrackPlatform;

/// Saves from before the points existed get an estimate for the levels already won.
void MigrateIntelligence(User& user) {
    // A save at level 21 without points gets 21 * 15 = 315. Level 1 is left at zero, and once the
    // points are above zero later starts change nothing.
    constexpr int kPointsPerLevel = 15;
    if (user.Level > 1 && user.Intelligence == 0) user.Intelligence = RoundToInt(1.0 * user.Level * kPointsPerLevel);
}

// Falls back to English when the current language has no row in the language table. It reads that
// table, so it must run after the tables are loaded.
void EnsureListedLanguage() {
    const int language = LangMgr::GetLanguage();
    for (const TLanguageList& row : Config().cfgTLanguageList) {
        if (row.KEY == language) return;
    }
    LangMgr::Setlanguage(ToInt(SystemLanguage::English));
}

/// The app may have been closed between a win and the screens that credit it.
void CreditPendingWinnings(User& user) {
    // Each pending amount is set to zero right after it is credited, so the next start does not
    // pay it again: 12 waiting coins become 12 owned and 0 waiting.
    for (const auto& [item, pending] : {std::pair{ItemID::Star, &user.LevelStars}, {ItemID::Coin, &user.LevelCoins}}) {
        if (*pending <= 0) continue;
        user.AddItem(item, *pending, user.Level, ItemPlacement::ingame);
        *pending = 0;
    }
    if (user.LevelChest() == 0) return;
    // LevelChest is the key of a reward row, and zero means that no chest is waiting. In each
    // zipped reward the first number is the item and the second its count. The key is cleared
    // below even if the table has no such row.
    if (const TMainLevelPassReward* chest = Config().cfgTMainLevelPassReward.Find(user.LevelChest)) {
        for (const IntList& reward : ZipRewards(chest->ItemType, chest->ItemNum)) {
            user.AddItem(ToItem(reward[0]), reward[1], user.Level, ItemPlacement::levelchest);
        }
    }
    user.LevelChest = 0;
}

}  // namespace

void ApplicationHotFixEntry::Awake() {
    Loading::Instance().SetText("Loading");
    Loading::Instance().SetProgressBarActive(true);
    InstallGameScreens();
    UIWindowHelper::Init();
    SoundManager::Instance().Init();
}

// The order matters: the save comes first because everything after it reads DB, and the tables
// come before the language check, the data models and the managers.
Task<> ApplicationHotFixEntry::StartUp() {
    DB::Init();
    User& user = DB::User();
    MigrateIntelligence(user);
    // The value -1 marks a player without a label. Only then is one drawn, so an assigned label
    // stays the same.
    if (user.UserGrayLabel == -1) GenerateUserGrayLabel();
    // Taken after the migration, so the estimated points do not look like a gain since the last
    // time.
    user.LastIntelligence = user.Intelligence();
    user.InitSound();
    Open();

    co_await ConfigMgr::Instance().LoadAll();
    co_await ConfigExtend::LoadTLevel();
    EnsureListedLanguage();
    co_await SpriteAtlasMgr::Instance().ReloadAtlasInfo();

    CountrySystemUtils::Init();
    InitDataModel();
    GlobalMgr::Init();
    GamePushMgr::Instance().Init();
    IapManager::I().Init();
    PreLoadScene();
    // Not awaited: StartUp ends while RunGame may still be loading, and _isInitFinished is what
    // tells Update that it is done.
    RunGame();
}

// The label is the remainder of the current UTC time stamp by 100, from 0 to 99: a stamp ending in
// 23 gives 23. It therefore cannot collide with the unassigned -1.
void ApplicationHotFixEntry::GenerateUserGrayLabel() {
    const int label = static_cast<int>(DateUtils::DateTimeToTimeStamp1(Clock::UtcNow()) % 100);
    DB::User().UserGrayLabel = label;
    TrackEvent::I().Track("").Add("UserGrayLabel", label).UserSet(TrackPlatform::ThinkingAnalytics);
    Logger::Log(Format("UserGrayLabel:{0}", label));
}

void ApplicationHotFixEntry::Open() {
    User& user = DB::User();
    Track& track = DB::Track();
    track.OpenCount += 1;

    // Stays open through the function, so that a first start sends its InstallVersion together
    // with the properties that every start sends.
    TrackEvent& properties = TrackEvent::I().Track("");
    if (track.IsFirst) {
        track.IsFirst = false;
        user.SetupAppVer = Device::AppVersion();
        user.SaveInstallTime();
        properties.Add("InstallVersion", Device::AppVersion());
    }
    // Comes after the first-start block, which stores the installed version and time, and before
    // IsNewUser is read below.
    RuntimeUtils::ParseUserIsNewUser();
    properties.Add("UpdateVersion", Device::AppVersion())
        .Add("ResVersion", std::to_string(AssetBundleVersion::Instance().LastestAssetVersion()))
        .Add("MaxLevel", user.Level())
        .Add("OpenNum", track.OpenCount())
        .Add("install_version_140", RuntimeUtils::IsNewUser() ? "True" : "False")
        .UserSet(TrackPlatform::ThinkingAnalytics);

    TrackLogic::OpenApp();
    TrackLogic::TrackOneDayUser();
}

// Called between loading the tables and GlobalMgr::Init; keep it there, so that the managers find
// the models ready.
void ApplicationHotFixEntry::InitDataModel() {
    BundleDataModel::Instance().Init();
    LuckyWheelDataModel::Instance().Init();
    HeartDataModel::Instance().Init();
    BoosterDataModel::Instance().Init();
}

// Creates the loading view ahead of its first use and leaves it inactive under the top UI root.
void ApplicationHotFixEntry::PreLoadScene() {
    UIGuideView::Preload();
    UIDialogView::Create<UILoadingView>()->Push(UIRoot::Instance()->UIRootTop)->SetActive(false);
}

Task<> ApplicationHotFixEntry::RunGame() {
    // Paid before any window opens, so the first screen already shows the new balances.
    CreditPendingWinnings(DB::User());
    const Ref<Node> banner = UITopBannerView::Create()->Root;
    if (banner) banner->SetActive(false);
    UIToastView::Create();
    co_await BalloonPool::Instance().PreloadBalloons();
    // A player still on level 1 goes straight into play; all others start at the home window. The
    // balloons are preloaded before either.
    if (DB::User().Level == 1) {
        const Args start{StartGameEventParam{1, LevelType::Main, "new"}};
        co_await UIWindowManager::Instance().OpenAsyncWindow<UIBalloonGameWindow>(UIWindowId::UI_GAME_SKYBURST, start);
    } else {
        co_await UIWindowManager::Instance().OpenAsyncWindow<UIBalloonHomeWindow>(UIWindowId::UI_HOME_BALLOON_WINDOW);
    }
    if (banner) banner->SetActive(true);

    // However far the bar has come, the rest takes about fifty frames.
    _isInitFinished = true;
    // With the bar at 1.2 of 3 the step is 1.8 * 0.02 = 0.036. A bar that is already full gets a
    // step of zero, and the next Update hides it.
    _loadingAddTime = (InitLoadingDuration - _initLoadingTime) * 0.02f;
}

void ApplicationHotFixEntry::Update() {
    SoundManager::Instance().Update(Time::Delta());
    // Sound needs its update for as long as the component lives; what follows is for the launch
    // only and ends when this flag is cleared.
    if (!_isShowLaunchLoading) return;
    if (!_isInitFinished || _initLoadingTime < InitLoadingDuration) return AdvanceLaunchBar();
    Loading::Instance().Hide(false);
    _isShowLaunchLoading = false;
    RuntimeUtils::InitNetworkStatusChange();
}

void ApplicationHotFixEntry::AdvanceLaunchBar() {
    // While the start is running the step is the frame's own time, so the bar fills in three
    // seconds and then waits at its end. Afterwards the step set by RunGame stays in force.
    if (!_isInitFinished) _loadingAddTime = Time::Delta();
    const float next = std::min(_initLoadingTime + _loadingAddTime, InitLoadingDuration);
    // A rounding error short of full, the finishing step is too small to move the bar.
    _initLoadingTime = _isInitFinished && next == _initLoadingTime ? InitLoadingDuration : next;
    Loading::Instance().SetProcess(_initLoadingTime, InitLoadingDuration);
}

// Repeats the TrackOneDayUser call that Open made at launch, each time the app regains focus.
void ApplicationHotFixEntry::OnApplicationFocus(bool focused) {
    if (!focused || !_isInitFinished) return;  // Until then there is no save to ask and no screen to show.
    TrackLogic::TrackOneDayUser();
    RuntimeUtils::CheckNetworkTips();
}

// The counterpart of the SoundManager Init in Awake.
void ApplicationHotFixEntry::OnDestroy() {
    SoundManager::Instance().Destroy();
}

}  // namespace HotFix
