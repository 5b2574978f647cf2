/*
 * Fills the dialog's slots with pooled balloons while the root is hidden, then shows it and keeps
 * the models turning. Refresh starts Present, which awaits LoadBalloon for one kind after another,
 * sets _isLoaded and starts Turn. LoadBalloon fills the two lists, Turn reads the models each
 * frame, and ReturnBalloons empties both. On closing, the balloons must leave before the base
 * class does its part; the next dialog is opened last.
 */
#include "game/screens/results/UIUnlockBalloonView.h"

#include "core/resources/ResourceManager.h"
#include "engine/render/MeshRenderer.h"
#include "game/config/ConfigMgr.h"
#include "game/level/piece/BalloonPool.h"
#include "game/screens/results/LevelDialogs.h"
#include "game/screens/results/UIMultiRewardsView.h"
#include "game/screens/shared/UITopBannerView.h"
#include "shell/visual/Balloon3D.h"

namespace HotFix {
namespace {

// A balloon changes layer for the loan: LoadBalloon puts it on kUILayer and ReturnBalloons sets
// kDefaultLayer before recycling it.
constexpr int kDefaultLayer = 0, kUILayer = 5;
constexpr float kDegreesPerSecond = 15;
const Vec3 kBalloonTilt{0, 180, -30};
const Vec3 kBalloonScale{110, 106, 100};

}  // namespace

UIUnlockBalloonView::UIUnlockBalloonView() : UIDialogView("uiUnlockBalloon") {}
UIUnlockBalloonView::~UIUnlockBalloonView() = default;

void UIUnlockBalloonView::ParseComponentExt() {
    AddClickEvent(_getBtn, &UIUnlockBalloonView::OnGet);
}

void UIUnlockBalloonView::Refresh(const Args& args) {
    _param = args.Get<UIUnlockBalloonParam>(0);
    Present();
}

// Keeps the root hidden while balloons are still loading; Present shows it itself once they are in
// place.
void UIUnlockBalloonView::OnActive(const Args&) {
    Root->SetActive(_isLoaded);
}

Task<> UIUnlockBalloonView::Present() {
    co_await WhileAlive(this);
    const IntList& kinds = _param.UnlockCfg->Ids;
    for (int i = 0; i < _balloonContent->ChildCount(); ++i) {
        const Ref<Node> slot = _balloonContent->Child(i);
        slot->SetActive(i < std::ssize(kinds));  // so that those in use stand in the middle
        // The slot's active flag doubles as the bounds check for kinds[i]. With two kinds and
        // three slots, index 2 is switched off and never read. An id without a row leaves its slot
        // on but empty.
        const TBalloonType* kind = slot->IsActive() ? Config().cfgTBalloonType.Find(kinds[i]) : nullptr;
        if (kind) co_await LoadBalloon(kind, slot);
    }
    // Set before the root is shown, since an OnActive that found it false would hide the root
    // again. OnClosed also reads it, to pop the banner only if it was pushed here.
    _isLoaded = true;
    Root->SetActive(true);
    UITopBannerView::I()->Push({ETopBannerItem::Coin});
    // Not awaited: the loop has no end, so the line after it would never run.
    Turn();
    LevelDialogs::StopAnimatorAfterOpening(Root);
}

Task<> UIUnlockBalloonView::LoadBalloon(const TBalloonType* kind, Ref<Node> slot) {
    co_await WhileAlive(this);
    // Listed as soon as it is borrowed, so that ReturnBalloons also gives back one whose texture
    // or mesh is still loading.
    _balloonList.push_back(co_await BalloonPool::Instance().GetBalloon());
    const Ref<Node> balloon = _balloonList.back()->GetNode();
    balloon->SetLayer(kUILayer, true);
    balloon->SetParent(slot);
    balloon->SetLocalPosition(Vec3(0));
    balloon->SetLocalEulerAngles(kBalloonTilt);
    balloon->SetLocalScale(kBalloonScale);

    const Ref<Node> model = balloon->Require("Model");
    model->SetActive(true);
    _balloonModelList.push_back(model);
    const auto renderer = model->GetComponent<MeshRenderer>();
    renderer->SetMainTexture(co_await BalloonPool::Instance().GetTexture(kind->Res));
    // The number is padded to two digits: a ModelType of 3 gives mesh_balloon_03.mesh. If the mesh
    // does not load, the model keeps the one it has.
    const std::string meshPath = Format("Mesh/mesh_balloon_{0:D2}.mesh", kind->ModelType);
    if (const auto mesh = co_await ResourceManager::LoadAssetAsync<Mesh>(meshPath)) renderer->SetMesh(mesh);
}

Task<> UIUnlockBalloonView::Turn() {
    co_await WhileAlive(this);
    for (;;) {
        co_await NextFrame();
        // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of
        // 0.02 s turns a model by 0.3 degrees, a full turn takes 24 s.
        for (const auto& model : _balloonModelList) model->Rotate({0, 0, 1}, kDegreesPerSecond * Time::Delta());
    }
}

void UIUnlockBalloonView::ReturnBalloons() {
    // The models go first, so that Turn has nothing left to rotate once their balloons are back in
    // the pool. The exchange empties the other list too, so a second call recycles nothing twice.
    _balloonModelList.clear();
    for (const auto& balloon : std::exchange(_balloonList, {})) {
        balloon->GetNode()->SetLayer(kDefaultLayer, true);
        BalloonPool::Instance().Recycle(balloon);
    }
}

void UIUnlockBalloonView::OnGet() {
    UIDialogManager::Instance().Close(this);
}

void UIUnlockBalloonView::OnClosed() {
    ReturnBalloons();  // They would be destroyed with the dialog.
    UIDialogView::OnClosed();
    if (_isLoaded) UITopBannerView::I()->Pop();

    UIDialogManager& dialogs = UIDialogManager::Instance();
    // Each branch reads fields that just one of the param's two filling constructors sets, so the
    // flag passed in must match the constructor used.
    if (_param.IsShowDouble) {
        dialogs.Show<UIMultiRewardsView>(DialogAniType::MoveIn, {_param.Placement, _param.StarCount});
    } else {
        dialogs.Show<UISettlementView>(DialogAniType::None, {_param.SettlementParam});
    }
}

}  // namespace HotFix
