/*
 * Builds events on TrackEvent::I(), adds the shared parameters and sends them to
 * ThinkingAnalytics. Helpers begin an event with what its family has in common, and Send or
 * SendWithItems ends the chain. SendWithItems does not add the gray label and asset version, so
 * its callers do that first. Stock, hearts and level are read from the player's data during the
 * call, so a change must be stored before it is reported. A function that sends several events
 * finishes one before it begins the next. Level starts and ad requests also go on to the milestone
 * functions.
 */
#include "game/player/analytics/TrackLogic.h"

#include "game/player/DB.h"
#include "game/player/analytics/TrackEventExtend.h"
#include "game/player/models/HeartDataModel.h"

namespace HotFix::TrackLogic {
namespace {

using Shell::TrackEvent;
using TrackEventExtend::AddGrayLabelAndVer;

constexpr auto kAnalytics = Shell::TrackPlatform::ThinkingAnalytics;
// The five level events that list items carry one parameter for each of these, so an id added here
// widens all five.
constexpr std::array ItemIds{ItemID::Hint,   ItemID::Undo,      ItemID::Shuffle, ItemID::Freeze,
                             ItemID::Rocket, ItemID::Hourglass, ItemID::Coin};

TrackEvent& Begin(std::string name) {
    return TrackEvent::I().Track(std::move(name));
}

TrackEvent& BeginLevel(std::string name, int level, const std::string& levelType, const std::string& levelClass) {
    return Begin(std::move(name)).Add("level_id", level).Add("level_class", levelClass).Add("level_type", levelType);
}

TrackEvent& BeginAd(std::string name, AdPlacement placement) {
    return Begin(std::move(name)).Add("placement", NameOf(placement));
}

// Adds the gray label and version last, so callers must not have added them already.
void Send(TrackEvent& event) {
    AddGrayLabelAndVer(event).Send(kAnalytics);
}

// Writes a key for each of ItemIds, with 0 for an item that `counts` lacks, so the events keep the
// same set of keys. Counts of {Hint: 2} give item_hint 2, item_undo 0 and so on. Ids outside
// ItemIds are ignored.
void SendWithItems(TrackEvent& event, const CostItems& counts) {
    for (const ItemID id : ItemIds) event.Add("item_" + ToLower(NameOf(id)), counts.contains(id) ? counts.at(id) : 0);
    event.Send(kAnalytics);
}

// Used for level_start only: there the item_ keys hold the stock, while in the other level events
// they hold what the play has spent.
CostItems HeldItems() {
    CostItems held;
    for (const ItemID id : ItemIds) held[id] = DB::User().GetItemNum(id);
    return held;
}

// -1 marks infinite hearts, because the ordinary count goes on existing underneath and would be
// misleading.
int HeartsHeld() {
    const auto& hearts = HeartDataModel::Instance();
    return hearts.IsInfiniteHeart() ? -1 : hearts.HeartCount();
}

// Only prepares the property. The caller ends the chain with UserSet, which overwrites the value,
// or with UserAdd, which adds to it.
TrackEvent& UserProperty(const std::string& name, Json value) {
    return Begin("").Add(name, std::move(value));
}

// `gain` is signed, while `number` is sent as given. The stock is read after the change, so the
// old amount is worked back from it: using 2 with 3 left means a gain of -2, which gives num 2,
// num_new 3 and num_old 3 + 2 = 5. Reporting before the change would shift both amounts.
void SendItemChange(std::string name, ItemID id, int number, std::int64_t gain, int level, ItemPlacement placement) {
    const int held = DB::User().GetItemNum(id);
    Send(Begin(std::move(name))
             .Add("num", number)
             .Add("num_old", held - gain)
             .Add("num_new", held)
             .Add("type", NameOf(id))
             .Add("placement", NameOf(placement))
             .Add("level_id", level));
    // Keeps the player's profile at the stock just reported, so it can be read without adding up
    // events.
    UserProperty(NameOf(id), held).UserSet(kAnalytics);
}

}  // namespace

void StartLevel_Balloon(int level, const std::string& levelType, const std::string& levelClass, float z,
                        int dynamicTime, int balloonNum, int extraTime) {
    auto& event = BeginLevel("level_start", level, levelType, levelClass)
                      .Add("z_value", z)
                      .Add("dyna_time", dynamicTime)
                      .Add("winning_streak_extra_time", extraTime)
                      .Add("balloon_num", balloonNum)
                      .Add("heart", HeartsHeld());
    SendWithItems(AddGrayLabelAndVer(event), HeldItems());
    // Starts a timer for each event that may follow, so that it arrives with the time passed since
    // the level began. This is done while `event` is still the latest one; TrackAF_Level begins
    // others on TrackEvent::I().
    for (const char* timed : {"level_victory", "level_fail", "level_quit", "level_revive", "level_operation"}) {
        event.TimeEvent(timed);
    }
    // Level milestones therefore count levels started, not levels won.
    TrackAF_Level(level);
}

// Carries neither the level's type and class nor any items, so it goes through Send, which adds
// the label and version.
void Level_Operation(int levelId, int time, int balloonNum, int extraTime) {
    Send(Begin("level_operation")
             .Add("level_id", levelId)
             .Add("interval_time", time)
             .Add("balloon_num", balloonNum)
             .Add("winning_streak_extra_time", extraTime));
}

void QuitLevel_Balloon(int level, const std::string& levelType, const std::string& levelClass,
                       const std::string& placement, const CostItems& costItem, int reviveCount, int leftBalloon,
                       int balloonNum, int extraTime) {
    auto& event = BeginLevel("level_quit", level, levelType, levelClass)
                      .Add("left_balloon", leftBalloon)
                      .Add("revive_times", reviveCount)
                      .Add("balloon_num", balloonNum)
                      .Add("placement", placement)
                      .Add("winning_streak_extra_time", extraTime);
    // `costItem` holds what was spent up to the moment of quitting; items not in it are sent as 0.
    SendWithItems(AddGrayLabelAndVer(event), costItem);
}

void LevelVictory_Balloon(int level, const std::string& levelType, const std::string& levelClass,
                          const CostItems& costItem, int reviveCount, int stars, int dynamicDifficulty, float z,
                          int costTime, int balloonNum, int extraTime, int leftTime) {
    auto& event = BeginLevel("level_victory", level, levelType, levelClass)
                      .Add("revive_times", reviveCount)
                      .Add("get_star", stars)
                      .Add("dynamic_difficulty", dynamicDifficulty)
                      .Add("z_value", z)
                      .Add("victory_time", costTime)
                      .Add("balloon_num", balloonNum)
                      .Add("winning_streak", DB::DBBoosterData().WinningStreak())
                      .Add("winning_streak_extra_time", extraTime)
                      .Add("left_time", leftTime);
    SendWithItems(AddGrayLabelAndVer(event).Add("use_heart", HeartDataModel::Instance().LevelUseHeart()), costItem);
    // Goes out after the victory event, as a property of the player and not of this play.
    SetUserProperty(EUserProperty::MaxLevel, level);
}

void LevelFail_Balloon(int level, const std::string& levelType, const std::string& levelClass,
                       const CostItems& costItem, int reviveTimes, int leftBalloon, const std::string& failType,
                       int dynamicDifficulty, int balloonNum, int extraTime) {
    auto& event = BeginLevel("level_fail", level, levelType, levelClass)
                      .Add("revive_times", reviveTimes)
                      .Add("left_balloon", leftBalloon)
                      .Add("fail_type", failType)
                      .Add("balloon_num", balloonNum)
                      .Add("dynamic_difficulty", dynamicDifficulty)
                      .Add("winning_streak_extra_time", extraTime);
    SendWithItems(AddGrayLabelAndVer(event), costItem);
}

void ReviveLevel_Balloon(int level, const std::string& levelType, const std::string& levelClass,
                         const std::string& result, const CostItems& costItem, int reviveCount, int balloonNumber,
                         const std::string& failType) {
    auto& event = BeginLevel("level_revive", level, levelType, levelClass)
                      .Add("left_balloons", balloonNumber)
                      .Add("revive_times", reviveCount)
                      .Add("result", result)
                      .Add("fail_type", failType)
                      .Add("coin", DB::User().GetItemNum(ItemID::Coin));
    SendWithItems(AddGrayLabelAndVer(event).Add("heart", HeartsHeld()), costItem);
}

// `changeNum` serves both as the number shown and as the gain, so it is expected to be positive.
void AddItem(ItemID itemType, int level, int changeNum, ItemPlacement placement) {
    SendItemChange("get_item", itemType, changeNum, changeNum, level, placement);
}

void UseItem(ItemID itemType, int changeNum, int level, ItemPlacement placement) {
    // Widened before the sign is turned, since negating the lowest int would overflow.
    SendItemChange("use_item", itemType, changeNum, -std::int64_t{changeNum}, level, placement);
}

// HeartDataModel passes minutes as `heartNumber` when the kind is HeartInfinite, and lives when it
// is Heart, so HeartNum can be read only together with HeartType.
void TrackGetHeart(int heartType, int heartNumber, ItemPlacement placement, int level) {
    Send(Begin("heart_get")
             .Add("HeartType", heartType)
             .Add("HeartNum", heartNumber)
             .Add("level_id", level)
             .Add("Type", NameOf(placement)));
}

void TrackUseHeart(int heartType, ItemPlacement placement, int level) {
    Send(Begin("heart_use").Add("HeartType", heartType).Add("level_id", level).Add("Type", NameOf(placement)));
}

void ClickWatchVideo(AdPlacement placement, int level, bool isReady) {
    // Sent even without a loaded video, so that requests that could not be served show up with
    // ready set to false.
    Send(BeginAd("ads_reward_start", placement).Add("ready", isReady).Add("level_id", level));
    if (!isReady) return;
    // Raised before TrackAF_RewardAds, which reads this counter to find the milestone; the other
    // way round, each milestone would come one video late.
    ++DB::Track().RewardAdsCount;
    // Adds 1 to the total kept for the player, where the stock properties above are overwritten.
    UserProperty("rewardAdsCount", 1).UserAdd();
    TrackAF_RewardAds();
}

void FinishWatchVideo(AdPlacement placement, int level) {
    Send(BeginAd("ads_reward_finish", placement).Add("level_id", level));
}

// Follows the same steps as ClickWatchVideo with a counter and milestones of its own, so the two
// kinds of ad never add to each other.
void ClickInterstitial(AdPlacement placement, int level, bool isReady) {
    Send(BeginAd("ads_interstitial_click", placement).Add("ready", isReady).Add("level_id", level));
    if (!isReady) return;
    ++DB::Track().InsterAdsCount;
    UserProperty("interstitialNum", 1).UserAdd();
    TrackAF_InterstialAds();
}

void FinishInterstitial(AdPlacement placement, int level) {
    Send(BeginAd("ads_interstitial_finish", placement).Add("level_id", level));
}

void OpenApp() {
    // The label and version go in first here, so the chain ends with a plain Send on the event;
    // the helper would add them a second time.
    AddGrayLabelAndVer(Begin("start_login"))
        .Add("sound_statue", DB::User().IsOpenSound() ? "open" : "close")
        .Add("music_statue", DB::User().IsOpenMusic() ? "open" : "close")
        .Send(kAnalytics);
}

void GetThrophies(int id) {
    Send(Begin("get_throphies").Add("throphies_id", id));
}

void TrackEventInfo(const std::string& name, int phase, const std::string& status, int rank) {
    // The level comes from the saved player, not from the caller, so it is the one reached when
    // the event is reported.
    Send(Begin("event_info")
             .Add("level_id", DB::User().Level())
             .Add("name", name)
             .Add("phase", phase)
             .Add("statue", status)
             .Add("rank", rank));
}

void TrackEventFinish(const std::string& name, int phase, int rank) {
    Send(Begin("event_reward")
             .Add("level_id", DB::User().Level())
             .Add("name", name)
             .Add("phase", phase)
             .Add("rank", rank));
}

void CloseView(const std::string& viewName) {
    Send(Begin("close_page").Add("pagename", viewName));
}

void SetUserProperty(EUserProperty property, const std::variant<int, float, std::string>& value) {
    // Visiting the variant passes on the value in its own type, so a number arrives as a number
    // and not as text.
    std::visit([&](const auto& plain) { Begin("").Add(NameOf(property), plain).UserSet(kAnalytics); }, value);
}

}  // namespace HotFix::TrackLogic
