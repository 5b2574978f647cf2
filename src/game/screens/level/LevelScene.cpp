/*
 * Builds the 3D scene once, fills it with anchors and views for the balloons, and fits and flies
 * in the board. InitScene3D has to run first, since the other steps use its camera and nodes.
 * LoadBalloons then makes the anchors, AdjustSceneNode measures them to place and scale the board,
 * and DoBalloonInSceneAni sends the views to where they ended up. The anchors hold the true pose
 * throughout, and views are moved to them by GlideToAnchor.
 */
#include "game/screens/level/LevelScene.h"

#include "core/Logger.h"
#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/extensions/UIUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/level/piece/BalloonPool.h"
#include "game/player/DB.h"
#include "game/screens/level/BalloonGameEvent.h"
#include "game/screens/level/SlotRow.h"
#include "game/screens/settings/UIBackGroundSettingView.h"
#include "shell/motion/AutoCompleteParam.h"
#include "shell/motion/UExtentions.h"
#include "shell/visual/Balloon3D.h"

namespace HotFix {
namespace {

// Measured from the camera along the ray through the board's area of the interface.
constexpr float kBoardDistance = 57.5f;
/// What the balloons need around their centres, in canvas units.
constexpr Vec2 kBoardMargin{100, 200};
constexpr float kEntryHeight = 30;
constexpr Vec3 kEntryCentre{0, 0, 50};
// Paces the entries from above and from the centre: 90 balloons take 30 frames to set off.
constexpr size_t kEntriesPerFrame = 3;

/// Hides another tree together with its own node. The scene lies outside the window's root, yet belongs to it.
class HidesWithNode : public Component {
public:
    explicit HidesWithNode(Ref<Node> other) : _other(std::move(other)) {}

private:
    // Works one way only. Showing the window again does not show the scene; InitScene3D does that.
    void OnDisable() override {
        if (_other) _other->SetActive(false);
    }
    // Outside the window's root, the scene would otherwise outlive the window.
    void OnDestroy() override { Destroy(_other); }

    Ref<Node> _other;
};

/// False for one that has been taken into the bar or destroyed since the entry began.
bool IsOnBoard(const Balloon& balloon) {
    return balloon.View() && balloon.TargetIndex == Balloon::NoSlot && balloon.Status != BalloonStatus::Delete;
}

/// The top row first, each row from the right.
bool OnBalloonSort(const Ref<Balloon>& a, const Ref<Balloon>& b) {
    // Compares Y first and X on a tie: (X 5, Y 2) comes before (X 3, Y 2), and both come before (X
    // 9, Y 1).
    return std::pair(a->Y, a->X) > std::pair(b->Y, b->X);
}

/// The farthest first.
bool OnBalloonRandSort(const Ref<Balloon>& a, const Ref<Balloon>& b) {
    // A balloon without an anchor counts as distance 0 and so goes last.
    const auto distance = [](const Ref<Node>& anchor) { return anchor ? glm::length(anchor->Position()) : 0.f; };
    return distance(a->Anchor) > distance(b->Anchor);
}

}  // namespace

void LevelScene::RegisterUIEvent() {
    Listen(UIEvent::Dispatcher(),
           UIEvent::ContactEventName<UIBackGroundSettingView>(UIBackGroundSettingView::GameBackGroundChange),
           {this, &LevelScene::RefreshBackGround});
}

Task<> LevelScene::InitScene3D() {
    // A later play keeps the camera, the nodes and the input binding of the first, so only the
    // visibility and the slot background are renewed.
    if (_gameScene3D) {
        _gameScene3D->SetActive(true);
        Window().Slots().ShowSlotBackGround();
        co_return;
    }
    // Built in one go, so that the window is never seen without its sky.
    const std::string path = ResPathUtils::GetTemplatePath("BalloonGame/GameScene3D");
    _gameScene3D = ResourceManager::LoadAssetSync<Template>(path)->Instantiate();
    Root->AddComponent<HidesWithNode>(_gameScene3D);
    _camera3D = _gameScene3D->Find<Camera>("Cameras/Camera3D");
    _collectSlots3D = _gameScene3D->Require("CollectSlots3D");
    _balloons3D = _gameScene3D->Require("Balloons3D");
    _anchors = _gameScene3D->Require("Anchors");
    _backGround = _gameScene3D->Find<Image>("GameUIRoot/BackGround");

    co_await DelayFrames(2);  // The camera finds its field of view, and the interface its layout.
    Window().Input().BindWindow(_camera3D);
    Window().Slots().Place(_camera3D->GetNode()->Require("Slot3D"));
}

Vec3 LevelScene::WorldPositionToUIWorldPosition(Vec3 position) const {
    const Vec2 screenPoint = _camera3D->WorldToScreenPoint(position);
    // Falls back to the origin when the screen point does not meet the plane of the window's root.
    return TransformUtility::ScreenPointToWorldPointInRectangle(Root, screenPoint).value_or(Vec3(0));
}

Vec3 LevelScene::PointBehind(const Ref<Node>& uiNode, float distance) const {
    const Vec2 screenPoint = TransformUtility::UGUIWorldToScreenPoint(uiNode->Position());
    return _camera3D->ScreenPointToRay(screenPoint).GetPoint(distance);
}

Task<> LevelScene::RefreshBackGround() {
    const int id = DB::User().BackGroundId;
    const TBackGround* row = Config().cfgTBackGround.Find(id);
    if (!row) co_return;
    const auto picture = co_await ResourceManager::LoadAssetAsync<Sprite>("BackGround/" + row->ImageName + ".jpg");
    // The player may have picked another background during the load. If 2 is picked and then 3, a
    // late picture for 2 is dropped here instead of covering 3. A failed load leaves the old
    // picture up.
    if (!picture || !_backGround || id != DB::User().BackGroundId) co_return;
    _backGround->SetSprite(picture);
    _backGround->GetNode()->SetActive(true);
}

// ---- The balloons' views

Task<> LevelScene::LoadBalloons() {
    co_await Within(Play().Token());
    _balloons3D->SetActive(false);
    TransformExtensions::DestroysInChildren(_balloons3D);
    TransformExtensions::DestroysInChildren(_anchors);
    // Walks a copy, because the board's list may change while a view is being loaded.
    for (const Ref<Balloon>& balloon : BalloonList(Control().Layers)) co_await LoadBoardBalloon(balloon);
    int index = 0;
    for (const Ref<Balloon>& balloon : Control().Slots.All()) co_await LoadBarBalloon(balloon, index++);
}

Task<> LevelScene::LoadBoardBalloon(Ref<Balloon> balloon) {
    co_await Within(Play().Token());
    const auto view = co_await BalloonPool::Instance().GetBalloon();
    view->GetNode()->SetParent(_balloons3D);
    balloon->SetNode3D(CreateBalloonAnchor(*balloon), view);
    // Not awaited, so the next balloon can load while this one is still being dressed.
    balloon->ShowBalloon();
}

Task<> LevelScene::LoadBarBalloon(Ref<Balloon> balloon, int index) {
    co_await Within(Play().Token());
    const auto view = co_await BalloonPool::Instance().GetBalloon();
    // A bar balloon gets an anchor on its grid cell too, which gives it a place to glide to if it
    // returns to the board.
    balloon->SetNode3D(CreateBalloonAnchor(*balloon), view);
    const Ref<Node> node = view->GetNode();
    node->SetParent(_collectSlots3D);
    node->SetLocalScale(Balloon::BarViewScale);
    node->SetPosition(Window().Slots().GetToPosition(index));
    balloon->SetBalloonSlotIndex(index);

    // Dressing makes a balloon Alive, which would let a tap put it into the bar once more.
    const BalloonStatus status = balloon->Status;
    const Task<> dressed = balloon->ShowBalloon();
    // Restored before the wait rather than after it, so the balloon cannot be tapped while it is
    // being dressed.
    balloon->SetBalloonStatus(status);
    co_await dressed;
    balloon->AddBalloonToSlot(_collectSlots3D, 0);
}

Ref<Node> LevelScene::CreateBalloonAnchor(const Balloon& balloon) const {
    const Ref<Node> anchor = Node::Create("anchor", _anchors);
    // A local position, so the parent's turn, scale and place carry over to the anchor.
    anchor->SetLocalPosition(Control().GetLocalPosition(balloon));
    return anchor;
}

void LevelScene::ReturnToBoard(const Ref<Balloon>& balloon) const {
    // Bar balloons spin by themselves; one on the board must not.
    balloon->SetSelfRotateState(false);
    if (!balloon->IsDelete()) balloon->SetBalloonStatus(BalloonStatus::Alive);  // An effect may have claimed it.
    balloon->ChangeParent(_balloons3D, Vec3(1));
}

// ---- The board's pose

Task<> LevelScene::AdjustSceneNode() {
    // Anchors and views hang under two separate parents, which get the same position and scale
    // here so that views match their anchors in place and size. The scale goes back to 1 first,
    // because FittingScale would otherwise measure a board that an earlier fit had already scaled.
    // The pauses let each change take effect before the next step relies on it.
    co_await Within(Play().Token());
    const std::array board{_anchors, _balloons3D};
    for (const Ref<Node>& node : board) node->SetLocalScale(1);
    co_await DelayFrames(2);
    for (const Ref<Node>& node : board) node->SetPosition(PointBehind(_uiBalloonAnchor, kBoardDistance));
    co_await DelayFrames(2);
    const float scale = FittingScale();
    for (const Ref<Node>& node : board) node->SetLocalScale(scale);
}

float LevelScene::FittingScale() const {
    const auto tuning = Shell::AutoCompleteParam::Instance();
    // Without balloons there are no extremes to measure, and minmax must not be given an empty
    // range.
    if (Control().Layers.empty()) return tuning->BalloonScaleMin;

    std::vector<Vec3> points;
    for (const Ref<Balloon>& balloon : Control().Layers) points.push_back(balloon->Anchor->Position());
    const auto onInterface = [this](Vec3 point) {
        const Vec2 screenPoint = _camera3D->WorldToScreenPoint(point);
        return TransformUtility::ScreenPointToLocalPointInRectangle(_uiBalloonAnchor->Parent(), screenPoint).value();
    };
    const auto extentAlong = [&](int axis) {
        // Finds the two outermost anchors along one world axis and projects only those, then takes
        // their distance in interface units along the same axis.
        const auto [least, most] = std::ranges::minmax(points, {}, [axis](Vec3 point) { return point[axis]; });
        return std::abs(onInterface(most)[axis] - onInterface(least)[axis]);
    };
    const Vec2 needed = Vec2(extentAlong(0), extentAlong(1)) + kBoardMargin, room = _uiBalloonAnchor->Size();
    Logger::LogMagenta(
        Format("width:{0}, height:{1}, rect width:{2}, rect height:{3}", needed.x, needed.y, room.x, room.y));

    // The rate is the spare room as a share of what is needed, so adding 1 gives room / needed.
    // Room 900 for 600 gives 0.5, and room 450 for 600 gives -0.25; the tighter axis wins, and the
    // scale is 0.75 before clamping. The margin keeps the divisor above zero even for a single
    // balloon.
    const Vec2 rate = (room - needed) / needed;
    const float scale = glm::clamp(std::min(rate.x, rate.y) + 1, tuning->BalloonScaleMin, tuning->BalloonScaleMax);
    Logger::LogBlue(Format("scaleXRate:{0}, scaleYRate:{1}, scaleRate:{2}", rate.x, rate.y, scale));
    return scale;
}

void LevelScene::RotateModelByDamp(float x, float y) const {
    // About the world's axes, so the same drag turns the board the same way however it already
    // lies.
    _anchors->RotateInWorld(Euler(x, y, 0));
}

void LevelScene::ForceRotateGame(const FloatList& rotates) const {
    // A list that does not hold exactly three angles sets the board straight.
    _anchors->SetLocalEulerAngles(rotates.size() == 3 ? Vec3(rotates[0], rotates[1], rotates[2]) : Vec3(0));
}

// ---- The entry

Task<> LevelScene::DoBalloonInSceneAni() {
    co_await Within(Play().Token());
    _balloons3D->SetActive(true);
    Control().ChangeGameStatus(GameStatus::Waiting);
    const auto drawn = static_cast<Entry>(Random::Range(1, 4));
    // The tap guide of the first level counts on the order of the deal.
    const bool isFirstLevel = DB::User().Level == 1;
    const Entry entry = isFirstLevel ? Entry::FromAbove : drawn;
    if (!isFirstLevel) OrderBoard(entry);

    // A copy, since balloons can leave the board during the waits below. FlyIn checks each one
    // again for that reason.
    BalloonList balloons = Control().Layers;
    std::erase_if(balloons, [](const Ref<Balloon>& balloon) { return !IsOnBoard(*balloon); });
    // The whole board takes its starting places before the first flight, so no balloon is seen
    // waiting at its goal.
    for (const Ref<Balloon>& balloon : balloons) PlaceForEntry(balloon, entry);
    for (size_t i = 0; i < balloons.size(); ++i) {
        const Ref<Balloon> balloon = balloons[i];
        FlyIn(balloon);
        if (entry != Entry::FromBelow) {
            if ((i + 1) % kEntriesPerFrame == 0) co_await NextFrame();
        } else if (i > 0) {
            // The list runs row by row here. Going from (X 3, Y 2) to (X 2, Y 2) waits one frame,
            // and from there to (X 3, Y 1) one frame and 2 ms. Balloons that share both X and Y
            // set off together.
            if (balloon->X != balloons[i - 1]->X) co_await NextFrame();
            if (balloon->Y != balloons[i - 1]->Y) co_await Delay(2ms);
        }
    }
    // Longer than the 200 ms flight, so the last balloon has landed when this returns.
    co_await Delay(300ms);
}

void LevelScene::OrderBoard(Entry entry) const {
    // A reference, so this reorders the board itself and not just the flight. Later code that
    // walks Layers sees the new order.
    BalloonList& board = Control().Layers;
    switch (entry) {
        case Entry::FromAbove: std::ranges::stable_sort(board, OnBalloonRandSort); break;
        case Entry::FromBelow: std::ranges::stable_sort(board, OnBalloonSort); break;
        case Entry::FromCentre: Shell::UExtentions::Shuffle(board, Random::Range(0, INT_MAX)); break;
    }
}

void LevelScene::PlaceForEntry(const Ref<Balloon>& balloon, Entry entry) const {
    const Ref<Node> view = balloon->View();
    // A glide still running would pull the view away from its starting place.
    view->KillTweens();
    if (view->Parent() != _balloons3D) ReturnToBoard(balloon);  // A shuffle has overtaken its flight back.
    const Vec3 lift{0, entry == Entry::FromAbove ? kEntryHeight : -kEntryHeight, 0};
    view->SetPosition(entry == Entry::FromCentre ? kEntryCentre : balloon->Anchor->Position() + lift);
    // From the centre they all start at one point, so each stays hidden until its own flight.
    view->SetActive(entry != Entry::FromCentre);
    balloon->IsMoving = true;
}

void LevelScene::FlyIn(const Ref<Balloon>& balloon) {
    if (!IsOnBoard(*balloon)) return;
    balloon->View()->SetActive(true);
    GlideToAnchor(balloon, 200ms);
}

Tween LevelScene::GlideToAnchor(const Ref<Balloon>& balloon, Seconds duration) {
    const Ref<Node> view = balloon->View();
    view->KillTweens();
    // Set after the kill and cleared on landing, so it covers the whole of the new flight. The
    // goal is read once, at the start: if the board turns meanwhile, the view needs another glide.
    balloon->IsMoving = true;
    return view->MoveTo(balloon->Anchor->Position(), duration).OnComplete([balloon] { balloon->IsMoving = false; });
}

}  // namespace HotFix
