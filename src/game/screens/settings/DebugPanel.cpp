/*
 * Connects the debug buttons to actions that write straight into the player's data, the running
 * events or the clipboard. All wiring happens once, in ParseComponentExt, and goes through OnTap
 * apart from the battle switch. OnNumber builds on OnTap for buttons that have an input field
 * beside them. The panel keeps no state of its own: each action looks up the data or event it
 * changes when the button is tapped.
 */
#include "game/screens/settings/DebugPanel.h"

#include "core/db/DBServlet.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/managers/events/challenge/BalloonChallengeActivity.h"
#include "game/managers/events/firework/FireworkActivity.h"
#include "game/managers/events/league/ScoreLeagueActivity.h"
#include "game/managers/events/league/ScoreLeaguePlayer.h"
#include "game/managers/events/plane/PlaneRaceActivity.h"
#include "game/managers/events/riseup/RiseUpActivity.h"
#include "game/managers/offers/BundleDataModel.h"
#include "game/player/DB.h"
#include "shell/ui/ShowFPS.h"

namespace HotFix {
namespace {

const std::string kList = "uiView/Viewport/Content/";
const std::string kScores = kList + "uiBalloon/";
const std::string kBundle = kList + "uiBundleGM/";
const std::string kEvents = "uiGMActivity/";

constexpr int kCoinGift = 10000;
constexpr int kEventPoints = 5;
constexpr int kHighestGrayLabel = 100;

/// Does nothing while there is no such event, as between two balloon passes.
template <class Activity, class... Points>
Action<> OnEvent(void (Activity::*add)(Points...), Points... points) {
    // The event is looked up at each tap, not at wiring time, so one that starts or ends while the
    // panel exists is handled. The method pointer and the points are captured by value because
    // OnEvent has returned by then.
    return [=] {
        if (const auto activity = GlobalMgr::ActivityMgr().GetActivity<Activity>()) (*activity.*add)(points...);
    };
}

/// Empty outside a level.
Ref<Node> BoardAnchor() {
    const Ref<Camera> camera = Camera::Main();
    // Climbs from the main camera's own node through its parents and stops at the first under
    // which "Anchors" is found. Without a camera the loop does not start.
    for (Ref<Node> node = camera ? camera->GetNode() : nullptr; node; node = node->Parent()) {
        if (Ref<Node> anchor = node->Find("Anchors")) return anchor;
    }
    return nullptr;
}

}  // namespace

void DebugPanel::ParseComponentExt() {
    OnTap("uiBtnCopyID", [] { Input::CopyToClipboard(Device::UniqueId()); });
    OnTap(kList + "uiButtonCopyCameraAngle", {this, &DebugPanel::CopyCameraAngle});
    OnTap(kBundle + "uiBtnRefreshBundle", {this, &DebugPanel::CreateBundle});
    WireBattleSwitch();
    WirePlayer();
    WireEvents();
}

void DebugPanel::WireBattleSwitch() {
    const Ref<Toggle> toggle = Find<Toggle>("uiBattleGMToggle");
    // Shows the stored setting without raising onValueChanged, so that building the panel neither
    // writes the setting back nor dispatches the event.
    toggle->SetIsOnWithoutNotify(GlobalMgr::ShowBattleGM());
    toggle->onValueChanged.Add([](bool on) {
        GlobalMgr::SetShowBattleGM(on);
        Global::DispatchEvent(GlobalEvent::ChangeBattleGMStatus);
    });
}

void DebugPanel::WirePlayer() {
    // The typed number replaces the stored value here and in the two score fields below: 50 makes
    // the level 50, whatever it was before.
    OnNumber(kScores + "uiButtonAddLevel", kScores + "uiInputField", [](int level) { DB::User().Level = level; });
    OnNumber(kScores + "uiButtonAddRankChest", kScores + "uiRankChestInputField",
             [](int score) { DB::User().RankSocre = score; });
    OnNumber(kScores + "uiBtnAddWeeklySelfScore", kScores + "uiWeeklySelfScoreInputField",
             [](int score) { DB::Charts().WeeklySelfScore = score; });

    OnTap(kList + "uiButtonAddGlocl", [] { DB::User().AddItem(ItemID::Coin, kCoinGift, -1, ItemPlacement::gm); });
    OnTap(kList + "uiButtonClearData", [] { DBServlet::I().DelLocalDataAll(); });
    OnTap(kList + "uiButtonAllFinishChallenge", [] { DB::Challenge().AllFinishChallenge(); });
    OnTap(kList + "uiButtonRemoveFinishChallenge", [] { DB::Challenge().RemoveFinishChallenge(); });

    // The field starts with the current label, so a tap without typing changes nothing.
    Find<InputField>(kList + "uiInputGrayLabel")->SetText(std::to_string(DB::User().UserGrayLabel()));
    OnNumber(kList + "uiBtnSetGrayLabel", kList + "uiInputGrayLabel", [](int label) {
        // Both ends are allowed: 0 and 100 are stored, while -1 and 101 leave the label as it was.
        if (label >= 0 && label <= kHighestGrayLabel) DB::User().UserGrayLabel = label;
    });
}

void DebugPanel::WireEvents() {
    // The node is found once, at wiring time, and captured; each tap flips it between shown and
    // hidden.
    OnTap("uiButtonActivity", [events = Find("uiGMActivity")] { events->SetActive(!events->IsActive()); });
    OnTap(kEvents + "uiButtonScoreLeague", [] {
        const auto self = GlobalMgr::ActivityMgr().GetActivity<ScoreLeagueActivity>()->GetPlayerSelf();
        if (self) self->AddScore(kEventPoints);
    });
    OnTap(kEvents + "uiButtonBatalePass", OnEvent(&BattlePassActivity::AddExp, kEventPoints));
    OnTap(kEvents + "uiButtonBalloonPass", OnEvent(&BalloonPassActivity::AddExp, kEventPoints));
    // GmAddScore takes no argument, so the pack of points is empty here.
    OnTap(kEvents + "uiButtonPlaneRace", OnEvent(&PlaneRaceActivity::GmAddScore));
    OnTap(kEvents + "uiButtonFirework", OnEvent(&FireworkActivity::AddScore, kEventPoints));
    OnTap(kEvents + "uiButtonHotBalloon", OnEvent(&BalloonChallengeActivity::AddScore, kEventPoints));
    OnTap(kEvents + "uiButtonRiseUp", OnEvent(&RiseUpActivity::CollectKeys, kEventPoints));
}

void DebugPanel::CopyCameraAngle() {
    if (const Ref<Node> anchor = BoardAnchor()) Input::CopyToClipboard(CameraAngleText(anchor));
}

std::string DebugPanel::CameraAngleText(const Ref<Node>& anchor) {
    const auto signedAngle = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    // Rounds to thousandths: 12.3456 becomes 12346 and then 12.346. The division is done in
    // double, so the text shows no leftover digits of a float.
    const auto rounded = [](float degrees) { return RoundToInt(degrees * 1000) / 1000.0; };

    const Vec3 angles = anchor->EulerAngles();
    // Turns the up vector by the node's rotation; a negative y means that the node's top points
    // downwards.
    const bool upsideDown = (anchor->Rotation() * Vec3(0, 1, 0)).y < 0;
    float x = angles.x;
    // Pitch needs more than signedAngle, because the same x can belong to an upright or an
    // overturned node. Overturned, 80 becomes 100 and 280 becomes -100; upright, 347.5 becomes
    // -12.5. Values between 90 and 270 pass unchanged. The overturned case must be tested first,
    // since 280 would also meet the second condition.
    if (upsideDown && (x <= 90 || x >= 270)) {
        x = 180 - x;
    } else if (x >= 270) {
        x -= 360;
    }
    // For y and z only the range changes: 350 becomes -10, while 180 stays 180.
    return fmt::format("[{},{},{}]", rounded(x), rounded(signedAngle(angles.y)), rounded(signedAngle(angles.z)));
}

void DebugPanel::CreateBundle() {
    // A field without a number counts as 0 and so fails the same check as a zero or negative
    // entry; both numbers must be positive before a bundle is made.
    const int first = NumberIn(kBundle + "uiInputBundle1").value_or(0);
    const int second = NumberIn(kBundle + "uiInputBundle2").value_or(0);
    if (first <= 0 || second <= 0) return;
    BundleDataModel::Instance().GmCreateBundle(first, second);
    if (const auto overlay = Shell::ShowFPS::Instance()) overlay->SetEnabled(false);
}

void DebugPanel::OnTap(const std::string& button, Action<> action) {
    AddClickEvent(Root->Require(button)->GetComponent<Button>(), std::move(action));
}

void DebugPanel::OnNumber(const std::string& button, const std::string& field, Action<int> apply) {
    // The field is read at the tap, so it is the text of that moment that counts. Path and action
    // are captured by value, as the parameters are gone by then.
    const auto read = [this, field, apply] {
        if (const auto number = NumberIn(field)) apply(*number);
    };
    OnTap(button, {this, read});
}

std::optional<int> DebugPanel::NumberIn(const std::string& field) const {
    return ParseNumber<int>(Find<InputField>(field)->GetText());
}

}  // namespace HotFix
