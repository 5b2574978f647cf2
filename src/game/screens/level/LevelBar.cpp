/*
 * Takes a tapped balloon from the board into the bar and settles what its landing causes. A tap
 * first enters the balloon in the slots held by the rules, then MoveToSlots sends the bar's
 * balloons to their places with CheckGame as the arrival callback. A landing looks for a complete
 * triple and then for a full bar. A pop is a coroutine on the play's token: it runs the animation,
 * takes the triple out of the rules, closes up the bar, lets the board and the rank chest react
 * and at last tests for a win.
 */
#include "game/screens/level/LevelBar.h"

#include "engine/platform/Device.h"
#include "game/player/Utils.h"
#include "game/player/ads/AdsUtils.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/screens/level/AutoComplete.h"
#include "game/screens/level/BoardMoves.h"
#include "game/screens/level/LevelCombo.h"
#include "game/screens/level/LevelEnding.h"
#include "game/screens/level/LevelGuides.h"
#include "game/screens/level/LevelRankChest.h"
#include "game/screens/level/LevelScene.h"
#include "game/screens/level/SlotRow.h"
#include "game/screens/level/SpecialBalloons.h"
#include "shell/motion/BalloonMoveParam.h"

namespace HotFix {
namespace {

constexpr float kSwollenScale = 1.05f;

/// The balloon rises, then swells as it joins the others of its triple.
void GatherAt(const Ref<Node>& view, Vec3 meeting) {
    // Any tween still running on the view would compete with this sequence for its position, so it
    // is killed first. The rise changes only the height; the sideways move to the meeting point
    // comes after it, together with the swelling.
    const auto tuning = Shell::BalloonMoveParam::Instance();
    const float riseTime = tuning->DeleteBalloonUpMoveTime, joinTime = tuning->DeleteBalloonMoveMidTime;
    view->KillTweens();
    Sequence()
        .Append(view->MoveYTo(meeting.y, riseTime).SetEase(tuning->DeleteBalloonUpAnimationCurve))
        .Append(view->MoveTo(meeting, joinTime).SetEase(tuning->DeleteBalloonMoveMidAnimationCurve))
        .Join(view->ScaleTo(kSwollenScale, joinTime))
        .SetTarget(view);
}

}  // namespace

// ---- The tap

void LevelBar::OnClickBalloon(Ref<Balloon> balloon, bool isNeedCheckIceBalloon) {
    UIBalloonGameWindow& window = Window();
    UIBalloonGameControl& control = Control();
    if (control.Status == GameStatus::Fail || control.Status == GameStatus::Revive) return;
    if (!window.Guides().AllowsTap(balloon)) return;
    if (!balloon->CanSelected() || !balloon->View() || control.IsFullBySlot() || window.AutoCollect().IsRunning())
        return;
    TrackFirstClick();
    if (balloon->IsGift()) return window.Specials().ExecFunctionBalloon(balloon, {});

    // Read before the balloon is added, because afterwards the first one in the bar could be the
    // new balloon itself. Its angle lets the newcomer face the same way; an empty bar gives 0.
    const Ref<Balloon> first = control.GetFirstSlotBalloon();
    control.AddBalloonToSlots(balloon);
    if (const Ref<Balloon> iced = isNeedCheckIceBalloon ? control.FindNearestIceBalloon(balloon) : nullptr) {
        iced->EliminateIceLayer();
    }
    PullVinePartner(balloon);
    balloon->View()->SetActive(true);  // A vine or a magnet may take one that has not flown in yet.
    balloon->AddBalloonToSlot(window.Scene().CollectSlots3D(), first ? first->GetRotateEulerAngleY() : 0);
    MoveToSlots();

    window.Guides().CheckGuide(balloon);
    window.AutoCollect().CheckAutoCollect();
    window.AutoCollect().CheckHideAutoCollect();
    window.Slots().CheckSlotWarning();
    SoundExtend::PlaySound(SoundId::BalloonTap);
}

void LevelBar::TrackFirstClick() {
    // The exchange reads and clears the flag in one step, so only the first accepted tap after
    // BeginPlay is reported.
    if (!std::exchange(_isFirstClick, false)) return;
    const UIBalloonGameControl& control = Control();
    TrackLogic::Level_Operation(control.Level, static_cast<int>(control.CostTime), control.TotalBalloons,
                                control.WinningSteakExtraTime);
}

void LevelBar::PullVinePartner(const Ref<Balloon>& balloon) {
    const Ref<Balloon> partner = balloon->BindVineBalloon();
    if (!partner) return;
    // The partner's vine is ended before its own tap, since that tap also looks for a bound
    // partner. The tap goes through all the usual checks, so a bar that the first balloon has
    // filled refuses the partner. It passes false, so that a pair wears down ice only once.
    partner->EliminateVinBalloon();
    OnClickBalloon(partner, false);
    balloon->EliminateVinBalloon();
}

void LevelBar::MoveToSlots() {
    if (Window().AutoCollect().IsRunning()) return;
    const Balloon::Arrival arrival{this, &LevelBar::CheckGame};
    const Balloon::SlotPositions positions{&Window().Slots(), &SlotRow::GetToPosition};
    int index = 0;
    for (const Ref<Balloon>& balloon : Control().Slots.All()) {
        // The index advances only for balloons that are not popping. With three popping balloons
        // in front of a fourth, the fourth gets index 0 and closes up while the triple is still in
        // the slots.
        if (balloon->Status != BalloonStatus::Delete) balloon->DoMove(index++, arrival, positions);
    }
}

// ---- The landing

void LevelBar::CheckGame(Ref<Balloon> balloon) {
    // The pop is not awaited, so the test for a full bar does not wait for its animation.
    Delete(balloon);
    FailGame();
}

void LevelBar::CheckResumedBar() {
    // The front balloon of each group is copied out first, so that the checks do not run while the
    // slot groups are being walked.
    BalloonList firsts;
    for (const auto& group : Control().Slots) {
        if (!group.Balloons.empty()) firsts.push_back(group.Balloons.front());
    }
    for (const Ref<Balloon>& balloon : firsts) CheckGame(balloon);
}

// A balloon in flight may still complete a triple, so a full bar counts only once nothing in it
// moves.
bool LevelBar::CanCheckSettlement() const {
    return !Window().IsPaused() && std::ranges::none_of(Control().Slots.All(), &Balloon::IsMoving);
}

void LevelBar::FailGame() {
    if (CanCheckSettlement() && Control().FailGame()) Window().Ending().ShowReviveDialog(ReviveType::Normal);
}

Task<> LevelBar::Delete(Ref<Balloon> balloon) {
    UIBalloonGameWindow& window = Window();
    UIBalloonGameControl& control = Control();
    const BalloonList triple = control.SelectDeleteBalloons(balloon);
    if (triple.empty()) co_return control.WriteArchiveLevelData(false);

    co_await Within(Play().Token());
    control.CheckTotalBalloon();
    // The stars start from where the balloons stood, so the positions are taken before the pop
    // animation moves the views.
    std::vector<Vec3> positions;
    for (const Ref<Balloon>& member : triple) positions.push_back(member->ViewPosition());
    DeleteBalloon(triple);
    window.Combo().ScoreTriple(positions);
    co_await Delay(350ms);

    window.Specials().ExecFunctionBalloon(balloon, triple);
    window.Specials().CheckCollectBalloonActivity(triple[1]);
    // Up to here the triple has stayed in the slots, marked as Delete. Only after this removal can
    // MoveToSlots and the search for another triple work on the bar that is left.
    control.Delete(balloon->BalloonID(), triple);
    Utils::Vibrate(Haptic::LightImpact);
    window.AutoCollect().CheckHideAutoCollect();
    MoveToSlots();
    CheckNextTriple(balloon->BalloonID());

    window.RankChest().UpdateRankChestView();
    co_await window.RankChest().WaitClaimRankChest();
    // Gaps close before a change of shape, and both end before the win is tested and the level
    // saved. The ad comes after FinishGame, because it is offered only while the status is still
    // Playing.
    co_await window.Moves().DoShiftShapeAction();
    co_await window.Moves().DoChangeShape();
    window.FinishGame();
    window.Slots().CheckSlotWarning();
    ShowInGameAds();
    control.WriteArchiveLevelData(false);
}

/// A second triple of a kind that lands while the first is popping has to wait for it, and may not move again.
void LevelBar::CheckNextTriple(int kind) {
    const BalloonList* group = Control().Slots.Find(kind);
    if (group && std::ssize(*group) >= TripleSize) Delete(group->front());
}

Task<> LevelBar::DeleteBalloon(BalloonList triple) {
    co_await Within(Play().Token());
    const auto tuning = Shell::BalloonMoveParam::Instance();
    const Ref<Balloon> middle = triple.at(1);
    const Vec3 meeting = middle->ViewPosition() + Vec3(0, tuning->DeleteBalloonUpDist, 0);
    for (const Ref<Balloon>& balloon : triple) {
        balloon->SetBalloonStatus(BalloonStatus::Delete);
        if (const Ref<Node> view = balloon->View()) GatherAt(view, meeting);
    }
    // The two stages of GatherAt plus 0.05 seconds to spare, so the views have met before they are
    // deleted.
    co_await Delay(tuning->DeleteBalloonUpMoveTime + tuning->DeleteBalloonMoveMidTime + 0.05f);

    for (const Ref<Balloon>& balloon : triple) {
        balloon->DoDelete();
        // The hole is only noted here; DoShiftShapeAction, called later from Delete, closes it.
        Window().Moves().DeleteBalloon(balloon);
    }
    Burst(middle, meeting, "Effect/eff_balloon_xiaochu.prefab");
}

Task<> LevelBar::Burst(Ref<Balloon> balloon, Vec3 point, std::string effectPath) {
    co_await Within(Play().Token());
    const Ref<Node> burst = co_await Play().TakeEffect(effectPath);
    if (!burst) co_return;
    burst->SetParent(Window().Scene().CollectSlots3D());
    burst->SetPosition(point);
    burst->SetLocalScale(1);
    balloon->TintShreds(burst);
    burst->SetActive(true);
    co_await Delay(1200ms);
    Play().PutAway(burst);
}

void LevelBar::ShowInGameAds() const {
    if (Control().Status != GameStatus::Playing || Window().IsPaused()) return;
    AdsUtils::I().ShowInterstitialAds(AdPlacement::ad_game, Constant::MiniGameType::Skyburst, Control().Level);
}

}  // namespace HotFix
