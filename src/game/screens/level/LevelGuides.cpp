/*
 * Picks at most one guide for a play and leads the player through it. StartGuide tries tapping,
 * then swiping, then a new booster, and last the introduction of a special balloon. The start and
 * end events of the overlay and of the window come back to OnStartGuide and OnGuideEnd, which
 * switch the play between Waiting and Playing and remember the running guide in _guideId. Input
 * held by HoldInputForGuide is given back by StartGuide, so the first call needs the second after
 * it.
 */
#include "game/screens/level/LevelGuides.h"

#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/SpriteAtlasMgr.h"
#include "core/ui/UIRoot.h"
#include "core/util/MotionExtensions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/GuideId.h"
#include "game/managers/GuideMgr.h"
#include "game/player/DB.h"
#include "game/screens/level/BalloonGameEvent.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/LevelScene.h"
#include "game/screens/level/SlotRow.h"
#include "game/screens/results/UIUnlockNewPorpsView.h"
#include "game/screens/shared/IntroduceMgr.h"
#include "game/screens/shared/UIGuideView.h"

namespace HotFix {
namespace {

constexpr int kStartFrames = 20;
/// Steps with a higher number and a template introduce special balloons.
constexpr int kLastBasicStep = 10005;
constexpr auto kBadge = "BG/uiNumber";

}  // namespace

// One row for each booster with a guide. The member pointer names the constant that holds the
// number given, and arrowSide both shifts the arrow and mirrors it, so -1 puts it left of the
// button.
struct LevelGuides::BoosterGuide {
    const char* id;
    ItemID item;
    int TConstant::* count;
    float arrowSide;  // 1: right of the button
};

void LevelGuides::RegisterUIEvent() {
    // The overlay and the window send the same two kinds of event, and one pair of handlers serves
    // both.
    const EventListener started{this, &LevelGuides::OnStartGuide}, ended{this, &LevelGuides::OnGuideEnd};
    Window().AddEventListener<UIGuideView>(UIGuideView::StartGuide, started);
    Window().AddEventListener<UIGuideView>(UIGuideView::EndGuide, ended);
    Window().AddEventListener<UIBalloonGameWindow>(UIBalloonGameWindow::FuncBalloonGuideStart, started);
    Window().AddEventListener<UIBalloonGameWindow>(UIBalloonGameWindow::FuncBalloonGuideEnd, ended);
}

bool LevelGuides::IsDue(const std::string& id) const {
    return GuideMgr::Instance().IsExist(id, Control().Level);
}

bool LevelGuides::IsOverlayShown() const {
    const auto overlay = UIGuideView::I();
    return overlay && overlay->IsActive();
}

void LevelGuides::FinishGuide(const std::string& id) const {
    UIGuideView::I()->FinishGuide(id, Control().Level);
}

void LevelGuides::OnStartGuide(const BaseEvent& event) {
    // The booster picker has guides of its own, and shows them over a play that has ended.
    if (Control().IsDecided()) return;
    // Kept so that OnGuideEnd can tell this guide's end from that of another.
    _guideId = event.As<std::string>();
    Control().HasGuideLevel = true;
    Control().ChangeGameStatus(GameStatus::Waiting);
}

void LevelGuides::OnGuideEnd(const BaseEvent& event) {
    // The end of a guide that was not started here must not set the play to Playing. Clearing the
    // id below also makes a repeated end event harmless to the status.
    if (event.As<std::string>() != _guideId) return;
    _guideId.clear();
    _barHighlight->SetActive(false);
    Control().ChangeGameStatus(GameStatus::Playing);
    Window().DoGuideEndAction();
}

const LevelGuides::BoosterGuide* LevelGuides::DueBoosterGuide() const {
    static constexpr BoosterGuide kGuides[]{{GuideId::Undo, ItemID::Undo, &TConstant::DefaultUndo, 1},
                                            {GuideId::Hint, ItemID::Hint, &TConstant::DefaultHint, 1},
                                            {GuideId::Shuffle, ItemID::Shuffle, &TConstant::DefaultShuffle, -1},
                                            {GuideId::Freeze, ItemID::Freeze, &TConstant::DefaultFreeze, -1}};
    // The first due row wins, so the order of the table decides between several. The pointer stays
    // valid because the table is static.
    const auto due = std::ranges::find_if(kGuides, [this](const BoosterGuide& guide) { return IsDue(guide.id); });
    return due == std::end(kGuides) ? nullptr : due;
}

void LevelGuides::RefreshGuideUIState() {
    // Hides the count of the booster about to be given; DoPropsCollectAni shows it again when the
    // flying icon lands.
    if (const BoosterGuide* guide = DueBoosterGuide())
        Window().ItemButton(guide->item)->Require(kBadge)->SetActive(false);
}

void LevelGuides::HoldInputForGuide() {
    // The overlay has no way out but the booster, so no tap may spoil the board for it before it is up.
    if (DueBoosterGuide()) Window().Input().SetEnabled(false);
}

Task<bool> LevelGuides::StartGuide() {
    co_await Within(Play().Token());
    // Set up before the first delay, so input returns on every later way out, including a task
    // dropped while it waits.
    const ScopeExit enableInput({&Window().Input(), &BalloonGameEvent::SetEnabled, true});
    co_await DelayFrames(kStartFrames);
    _guideId.clear();
    _listGuideBalloons.clear();
    if (IsDue(GuideId::Tap)) {
        StartTapGuide();
    } else if (IsDue(GuideId::Swipe)) {
        StartRotateGuide();
    } else if (const BoosterGuide* guide = DueBoosterGuide()) {
        // Awaited, so input stays off through the gift dialog and the flight until the overlay is
        // up.
        co_await StartBoosterGuide(*guide);
    } else {
        // True is returned only when an introduction was shown; the other guides end in false.
        co_return StartIntroduction();
    }
    co_return false;
}

// ---- Tapping and turning

void LevelGuides::StartTapGuide() {
    const BalloonList& board = Control().Layers;
    // With fewer than three balloons the guide cannot be played. It is marked finished, because
    // AllowsTap would refuse every tap while it was due with an empty list.
    if (std::ssize(board) < TripleSize) return GuideMgr::Instance().Finish(GuideId::Tap, Control().Level);

    const LevelScene& scene = Window().Scene();
    _listGuideBalloons.assign(board.begin(), board.begin() + TripleSize);
    UIGuideView::Param::Steps steps;
    for (const Ref<Balloon>& balloon : _listGuideBalloons) {
        balloon->ChangeParent(scene.CollectSlots3D(), scene.Balloons3D()->LocalScale());
        // Inserting at the front reverses the order: balloons A, B, C become C, B, A, and the
        // finger first points at C.
        steps.nodes.insert(steps.nodes.begin(), balloon->View());
    }
    UIGuideView::I()
        ->Show({GuideId::Tap, {Window().Slots().Area(), _3DGameEvent}, steps})
        ->UpdateTxtDescPosition(_3DGameEvent, {0, -1.5f, 0}, UIGuideView::kBelow)
        ->SetGuideFingerPosition(steps.nodes.front(), scene.Camera3D(), UIRoot::Instance()->UICamera);
}

bool LevelGuides::AllowsTap(const Ref<Balloon>& balloon) const {
    // While the tap guide is due only its three balloons react; afterwards any balloon may be
    // tapped.
    return !IsDue(GuideId::Tap) || std::ranges::count(_listGuideBalloons, balloon) > 0;
}

void LevelGuides::CheckGuide(const Ref<Balloon>& balloon) const {
    if (!IsDue(GuideId::Tap)) return;
    UIGuideView::I()->NextStep(balloon->View(), Window().Scene().Camera3D(), UIRoot::Instance()->UICamera);
}

void LevelGuides::StartRotateGuide() {
    Control().ChangeGameStatus(GameStatus::Playing);
    // Nothing is highlighted and the mask is hidden, as the gesture is made on the board itself.
    UIGuideView::I()
        ->Show({GuideId::Swipe, {}})
        ->UpdateTxtDescPosition(_aboveBar, Vec3(0), UIGuideView::kAbove)
        ->HideMask();
}

// ---- New boosters and new balloons

Task<> LevelGuides::StartBoosterGuide(BoosterGuide guide) {
    co_await Within(Play().Token());
    const int count = Config().cfgTConstant.*guide.count;
    co_await UnlockNewPropsViewAni(guide.item, count);
    co_await DoPropsCollectAni(guide.item, count);
    // Both animations above take time, so the guide is checked again before the overlay goes up.
    if (!IsDue(guide.id)) co_return;  // The player was quicker.

    const bool isUndo = guide.item == ItemID::Undo;
    if (isUndo || guide.item == ItemID::Hint) Control().ChangeGameStatus(GameStatus::Playing);
    // Undo needs a move to take back, so one balloon is tapped for the player. The status is set
    // to Playing first, and an empty board is left alone.
    if (isUndo && !Control().Layers.empty()) Window().Bar().OnClickBalloon(Control().Layers.front(), true);

    const Ref<Node> button = Window().ItemButton(guide.item);
    UIGuideView::NodeList highlighted{button};
    if (isUndo) highlighted.insert(highlighted.begin(), Window().Slots().Area());
    // Lit for the undo guide alone; OnGuideEnd turns it off.
    _barHighlight->SetActive(isUndo);
    const Vec3 arrowPosition = button->Position() + Vec3(2 * guide.arrowSide, 0, 0);
    UIGuideView::I()
        ->Show({guide.id, highlighted, arrowPosition, Vec3(guide.arrowSide, 1, 1)})
        ->UpdateTxtDescPosition(_aboveBar, {0, isUndo ? 1 : 0, 0}, UIGuideView::kAbove);
}

Task<> LevelGuides::UnlockNewPropsViewAni(ItemID item, int num) {
    // The task ends when the dialog calls the callback, so the icon does not fly before the dialog
    // is closed.
    return WhenCalled([=](Action<> closed) {
        const UIUnlockNewPorpsView::Param param{ToInt(item), num, std::move(closed)};
        UIDialogManager::Instance().Show<UIUnlockNewPorpsView>(DialogAniType::None, {param});
    });
}

Task<> LevelGuides::DoPropsCollectAni(ItemID item, int num) {
    if (num <= 0) co_return;
    co_await Within(Play().Token());
    const TItemList& row = Config().cfgTItemList.At(ToInt(item));
    const Ref<Node> button = Window().ItemButton(item), badge = button->Require(kBadge);
    const Ref<Text> count = badge->Find<Text>("uiTxt");
    const int owned = DB::User().GetItemNum(item);
    badge->SetActive(false);
    button->Require("icon")->SetLocalPosition(Vec3(0));
    // The gift is already part of the owned number and nothing is credited here. With 5 owned and
    // 3 given, the badge reads 2 and changes to 5 on landing.
    count->SetText(std::to_string(owned - num));

    const auto source =
        co_await ResourceManager::LoadAssetAsync<Template>(ResPathUtils::GetTemplatePath("BalloonGame/Props"));
    const Ref<Node> prop = source->Instantiate(Root);
    prop->GetComponent<Image>()->SetSprite(SpriteAtlasMgr::Instance().LoadSpriteSync(row.Atlas, row.Icon2));
    prop->SetLocalPosition({0, 180, 0});
    prop->ScaleTo(0.5f, 500ms);
    const Vec3 start = prop->Position(), end = button->Position();
    // The middle point has the start's x and the end's y: from (0, 6) to (4, -8) it is (0, -8), so
    // the icon drops first and then swings sideways to the button. It is destroyed in OnKill, so a
    // flight cut short does not leave it behind.
    Play()
        .Own(MotionExtensions::DoBezier(prop, start, {start.x, end.y, start.z}, end, 500ms))
        .OnComplete([=] {
            badge->SetActive(true);
            count->SetText(std::to_string(owned));
        })
        .OnKill([prop] { Engine::Destroy(prop); });
    // Outlasts the flight by 200 ms, so the new count is on show before the guide goes on.
    co_await Delay(700ms);
}

bool LevelGuides::StartIntroduction() const {
    for (const TGuideStep& step : Config().cfgTGuideStep) {
        // Step 10006 with a template qualifies and 10005 does not. The name is tested first, so
        // IDs of steps without a template are not parsed.
        const bool isIntroduction = !step.AnimPrefebName.empty() && ParseNumber<int>(step.ID) > kLastBasicStep;
        if (!isIntroduction || !IsDue(step.ID)) continue;
        IntroduceMgr::Instance().ShowFunctionBalloonIntroWithGuide(step);
        // One introduction is enough for a play; later rows that are also due are not shown.
        return true;
    }
    return false;
}

}  // namespace HotFix
