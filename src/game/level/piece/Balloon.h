/// One piece of a level: on the board, in the bar or popping. It carries what the rules know of it and the handle of
/// its pooled 3D view, which it dresses, flies, spins and gives back. A balloon without a view is a full piece for the
/// rules; whatever concerns the view then does nothing.
#pragma once

#include "engine/anim/Tween.h"
#include "game/contracts/Prelude.h"

namespace Engine {
class MeshRenderer;
}
namespace Shell {
class Balloon3D;
}

namespace HotFix {

class Balloon;
struct TBalloonType;
using BalloonList = std::vector<Ref<Balloon>>;

inline constexpr int TripleSize = 3;

ENUM(BalloonFunctionType, Normal, Question, Coin, Lightning, Dart, FreezeTime, AddTime, Gift, MagicStick, Magnet, Laser,
     Rocket);

/// Special balloons are drawn by an object of their own rather than by a textured mesh.
constexpr bool IsSpecial(BalloonFunctionType function) {
    return function >= BalloonFunctionType::Coin;
}

/// Recycled; on the board; in the bar; in a complete triple or claimed by an effect; popping.
ENUM(BalloonStatus, None, Alive, Slot, WaitDelete, Delete);

class Balloon : public Object {
public:
    using BalloonStatus = HotFix::BalloonStatus;
    /// The world position of a bar slot.
    using SlotPositions = Delegate<Vec3(int)>;
    using Arrival = Action<Ref<Balloon>>;

    static constexpr int QuestionKind = 20101;
    static constexpr int FullIce = 3;
    static constexpr int NoSlot = -1;
    static constexpr float BarViewScale = 0.8f;

    /// Alive on that cell, and entered into the board's map tree.
    Balloon(int x, int y, int z);

    int X, Y;                                                        // the centre, in mini cells
    int Z;                                                           // the layer, from 1
    int GroupId = 0;                                                 // from the deal, from 1
    BalloonFunctionType FunctionType = BalloonFunctionType::Normal;  // of the kind shown now
    BalloonStatus Status = BalloonStatus::Alive;
    bool IsInTriple = false;  // WaitDelete because the bar completed its triple
    bool IsOutSideBalloon = false;
    int IceLayer = 0;
    bool IsMainVine = false;
    std::optional<IntList> GiftBalloons;  // the kinds inside a gift

    Ref<Shell::Balloon3D> Node3D;  // empty before SetNode3D and after Receive
    Ref<Node> Anchor;
    bool IsMoving = false;
    int TargetIndex = NoSlot;   // the slot it is bound for
    int CurrentIndex = NoSlot;  // the slot it stands on

    // ---- Kind, cell, ice and vine (Balloon.cpp)

    /// The kind that it matches by: for a question balloon, the hidden one.
    int BalloonID() const {
        return FunctionType == BalloonFunctionType::Question ? _srcBalloonCfgID : _balloonConfigId;
    }
    /// A parameter of its function; 0 when the kind has none there.
    int FunctionParam(size_t index) const;
    bool IsGift() const { return FunctionType == BalloonFunctionType::Gift; }
    bool IsDelete() const { return Status == BalloonStatus::WaitDelete || Status == BalloonStatus::Delete; }
    bool CanSelected() const { return Status == BalloonStatus::Alive && !IsIceBalloon(); }

    void ParseBalloonConfig(int id);
    /// Takes this kind and its body shape.
    void InitBalloonType(int id);
    /// Takes another kind and remembers the present one, which is what a question mark hides.
    void ReplaceBalloon(int newBalloonId);
    void SetGiftBalloons(std::optional<IntList> kinds) { GiftBalloons = std::move(kinds); }
    void SetBalloonStatus(BalloonStatus status) { Status = status; }

    /// These two enter the new cell into the map tree, and leave the old one to the caller.
    void ChangeShape(int x, int y, int z, Vec3 anchorPos);
    void ChangeShiftShape(int x, int y, int z);

    bool IsIceBalloon() const { return IceLayer > 0; }
    void SetIceBalloon(int count) { IceLayer = count; }
    void EliminateIceLayer();
    void RemoveAllIceLayer();

    bool IsVineBalloon() const { return static_cast<bool>(_vinePartner); }
    Ref<Balloon> BindVineBalloon() const { return _vinePartner.Lock(); }
    void SetBindVineBalloon(const Ref<Balloon>& vineBalloon, bool isMainVine);
    /// Frees this end of the vine only.
    void EliminateVinBalloon();

    // ---- The view and its looks (Balloon.View.cpp)

    /// The view's node, or empty.
    Ref<Node> View() const;
    /// The view's world position; the origin without one.
    Vec3 ViewPosition() const;
    void SetNode3D(Ref<Node> anchor, Ref<Shell::Balloon3D> balloon3D);
    /// Makes it Alive and dresses it: kind, ice and vine.
    Task<> ShowBalloon();
    Task<> LoadMode();
    Task<> CheckIceEffect();
    Task<> CheckVineEffect();
    void SetOutline(bool shown);
    /// Shows "Effect/<effectName>.prefab" on the balloon for `hideOffset` seconds, hiding the view `preHideTime` before
    /// the end. With `needReceive` the balloon is Delete at once and recycled at the end.
    Task<> ShowEffect(std::string effectName, float hideOffset, float scale, bool needReceive, float preHideTime);
    /// Gives the effect's child "Shreds", if it has one, this balloon's colour.
    void TintShreds(const Ref<Node>& effect) const;
    void ChangeParent(const Ref<Node>& parent, Vec3 defaultScale);
    /// Gives the view and all that hangs on it back to the pools. Harmless when repeated.
    void Receive();

    // ---- Moving (Balloon.Motion.cpp)

    /// Puts the view under the bar, upright and turned to yaw `y`.
    void AddBalloonToSlot(const Ref<Node>& parent, float y);
    float GetRotateEulerAngleY() const;
    /// Flies to slot `idx`, or slides there when it has a slot already. A question balloon is revealed on arrival.
    void DoMove(int idx, Arrival callback, SlotPositions getPosByIndex);
    /// Takes a slot, or gives it up with NoSlot, without animation.
    void SetBalloonSlotIndex(int index);
    void StopMove();
    /// Pops: shrinks away and is recycled.
    void DoDelete();
    /// Scales the view by a tween that belongs to the balloon, so that LookAtAnchor leaves it running.
    Tween ScaleView(float scale, Seconds duration);
    /// Starts the idle spin anew: the bar's steady one, or the board's random one. Ice and vines hold a balloon still.
    void SetSelfRotateState(bool isFixedRotate);
    /// Each frame in the bar: spins.
    void Update();
    /// Each frame on the board: spins, and glides after the anchor. It kills the view's own tweens.
    void LookAtAnchor();

private:
    enum class BalloonRotateType { None, Fixed, Right, Left };

    void PlayIceLayerEffect();
    Task<> ShowMesh();
    Task<> ShowSpecialObject();
    void Decorate(Ref<Node>& place, const Ref<Node>& decoration);
    void ReceiveFunctionBalloonRes();
    void CollectIceEffect();
    void CollectVineEffect();
    void AdjustNodeChild();

    void FlyToSlot(int idx, Arrival callback, const SlotPositions& getPosByIndex);
    Task<> DoSortSlotMove(int targetIndex, SlotPositions getPosByIndex, Arrival callback, CancelToken token);
    void HopTo(int slot, const SlotPositions& getPosByIndex);
    void Arrive(const Arrival& callback);
    void StopBarMoves();
    Ref<Node> SpinningObject() const;
    void PoseBody(float scale, Vec3 position);
    void ResetRotateParam();
    void ParseRotateParam();
    void DoSelfRotate();

    int _balloonConfigId = 0;  // the kind shown now
    int _srcBalloonCfgID = 0;  // the kind it had before ReplaceBalloon
    int _srcBalloonModelType = 0;
    const TBalloonType* _balloonConfig = nullptr;
    Weak<Balloon> _vinePartner;

    Ref<Node> _model;
    Ref<MeshRenderer> _meshRenderer;
    Ref<Node> _balloonObject;  // a special balloon's own
    Ref<Node> _iceBalloonEffect;
    Ref<Node> _vineBalloonEffect;

    Tween _tweener;  // the flight into the bar
    CancelSource _slide;
    Vec3 _velocity{0};
    BalloonRotateType _balloonRotateType = BalloonRotateType::None;
    float _rotateAngle = 0;  // degrees a second
    float _interval = 0;     // seconds left of this phase of the board spin
};

}  // namespace HotFix
