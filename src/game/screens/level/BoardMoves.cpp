#include "game/screens/level/BoardMoves.h"

#include "game/level/board/BalloonMapTreeHelper.h"
#include "game/screens/level/AutoComplete.h"
#include "game/screens/level/LevelScene.h"
#include "game/screens/level/SlotRow.h"

namespace HotFix {
namespace {

/// Where a hole's filler comes from: the values of a level's ShiftShapeType.
enum class ShiftType { None, RightOrFront, OutsideOfRow, Above, AwayFromMiddle };

/// A move of the gap filling, which the map tree learns of when all are done.
struct ShiftShapeEndParam {
    Ref<Balloon> SrcBalloon;
    int TLayer, TRow, TCol;
};

constexpr int kMostPasses = 100;
constexpr float kGustInterval = 0.1f;

}  // namespace

// ---- Gaps and shapes

void BoardMoves::DeleteBalloon(const Ref<Balloon>& balloon) {
    if (Control().ShiftShaperType == 0) return;
    _delBalloons.push_back(balloon);
    BalloonMapTreeHelper::RemoveBalloonFromNode(balloon);
}

Ref<Balloon> BoardMoves::FindFiller(const Ref<Balloon>& hole) const {
    switch (static_cast<ShiftType>(Control().ShiftShaperType)) {
        case ShiftType::RightOrFront: return BalloonMapTreeHelper::FindNearestNodeAtSameRow(hole).Balloon;
        case ShiftType::OutsideOfRow: return BalloonMapTreeHelper::FindNearestNodeByRow(hole);
        case ShiftType::Above: return BalloonMapTreeHelper::FindNearestNodeAtSameLayer(hole);
        case ShiftType::AwayFromMiddle: return BalloonMapTreeHelper::FindNearestNodeBySameLayer(hole);
        default: return nullptr;
    }
}

Task<> BoardMoves::DoShiftShapeAction() {
    co_await Within(Play().Token());
    std::vector<ShiftShapeEndParam> moves;
    BalloonList holes = std::exchange(_delBalloons, {});
    for (int pass = 0; pass < kMostPasses && !holes.empty(); ++pass) {
        for (const Ref<Balloon>& hole : std::exchange(holes, {})) {
            const Ref<Balloon> filler = FindFiller(hole);
            if (!filler || filler->IsDelete() || !filler->Anchor) continue;
            holes.push_back(filler);  // It keeps its old cell for now, which is the next hole.
            moves.push_back({filler, hole->Z, hole->Y, hole->X});
            filler->Anchor->SetLocalPosition(Control().GetLocalPosition(*hole));
            BalloonMapTreeHelper::RemoveBalloonFromNode(filler);
            co_await DelayFrames(2);
        }
    }
    for (const ShiftShapeEndParam& move : moves) move.SrcBalloon->ChangeShiftShape(move.TCol, move.TRow, move.TLayer);
}

Task<> BoardMoves::DoChangeShape() {
    if (!Control().IsChangeBalloonShape) co_return;
    co_await Within(Play().Token());
    Control().ChangeGameStatus(GameStatus::Waiting);
    Control().DoParseNewShape();
    for (const Ref<Balloon>& balloon : Control().Layers) {
        const bool isResting = balloon->View() && !balloon->IsMoving && !Window().AutoCollect().IsRunning();
        if (isResting) LevelScene::GlideToAnchor(balloon, 500ms).SetEase(Ease::Linear);
    }
    co_await Delay(250ms);
    Control().ChangeGameStatus(GameStatus::Playing);
}

// ---- Back to the board

void BoardMoves::DoBackMove(const Ref<Balloon>& balloon) {
    balloon->SetBalloonSlotIndex(Balloon::NoSlot);
    if (!balloon->View()) return;
    const auto arrive = [this, balloon] {
        balloon->View()->KillTweens();  // The growth's last step would be meant for the old parent.
        balloon->IsMoving = false;
        Window().Scene().ReturnToBoard(balloon);
    };
    LevelScene::GlideToAnchor(balloon, 300ms).OnComplete({this, arrive});
    balloon->View()->ScaleTo(Window().Scene().Balloons3D()->LocalScale(), 300ms);
}

Task<> BoardMoves::ShowReviveAnimation() {
    co_await Within(Play().Token());
    // Before the load, so that neither a tap nor the clock finds the bar still full.
    Control().ChangeGameStatus(GameStatus::Revive);
    const Ref<Node> wind = co_await Play().TakeEffect("Effect/eff_feng.prefab");
    if (wind) {
        wind->SetParent(Window().Slots().Slot3D());
        wind->SetLocalPosition({-5, 0, 0});
        wind->SetLocalScale(0.65f);
        wind->SetActive(true);
        wind->LocalMoveXTo(8, 1s).SetEase(Ease::Linear);
    }
    SoundExtend::PlaySound(SoundId::Wind);
    _sinceLastGust = 0;
    const Tween gusts = Play().Own(Tween::Value(0, 1, 1s, {this, &BoardMoves::BlowBack}));
    co_await Delay(900ms);
    if (Control().Slots.Empty()) gusts.Kill();  // What is tapped from now on stays in the bar.
    Play().PutAway(wind);
    Control().ChangeGameStatus(GameStatus::Playing);
}

void BoardMoves::BlowBack() {
    _sinceLastGust += Time::Delta();
    if (_sinceLastGust < kGustInterval) return;
    _sinceLastGust = 0;
    const Ref<Balloon> first = Control().GetFirstSlotBalloon();
    if (!first || first->IsDelete()) return;
    Control().RemoveBalloonFromSlotByRevive(first);
    DoBackMove(first);
}

void BoardMoves::RefreshTilesImage() const {
    for (const Ref<Balloon>& balloon : Control().Layers) {
        if (!balloon->IsDelete()) balloon->ShowBalloon();  // One that an effect has claimed kept its kind.
    }
}

Task<> BoardMoves::DoRefreshAni() {
    co_await Within(Play().Token());
    RefreshTilesImage();
    co_await Window().Scene().DoBalloonInSceneAni();
    Control().ChangeGameStatus(GameStatus::Playing);
}

}  // namespace HotFix
