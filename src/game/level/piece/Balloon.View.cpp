// Dressing a balloon's view and giving it back. Any load may outlast the view or the look it was for, so each looks
// at the balloon again when it completes.
#include "game/level/piece/Balloon.h"
#include "core/Logger.h"
#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "game/config/LevelRows.h"
#include "game/level/piece/BalloonPool.h"
#include "shell/visual/Balloon3D.h"
#include "shell/visual/Outline3D.h"

namespace HotFix {
namespace {

using Shell::Outline3D;

const Vec3 IceEffectPos{0, -0.09f, 0};
constexpr int DefaultLayer = 0;
constexpr int MostLeftovers = 5;
constexpr Seconds EffectAfterglow = 800ms;

// A question mark keeps a hint of the body that it hides.
constexpr int HeartModel = 3;
constexpr int QuestionModel = 4;
constexpr int QuestionHeartModel = 5;

Task<Ref<Node>> Construct(const std::string& templateName) {
    return ResourceManager::ConstructObjAsync(ResPathUtils::GetTemplatePath(templateName));
}

// Empties the caller's reference before giving the object back, so repeating the call or passing
// an empty reference does nothing.
void Collect(Ref<Node>& instance) {
    if (const Ref<Node> taken = std::exchange(instance, nullptr)) ResourceManager::CollectObj(taken);
}

// The parent is set first because position and scale are local to it. Activation comes last, so
// the object isn't shown at its former place.
void Place(const Ref<Node>& instance, const Ref<Node>& parent, Vec3 position, float scale) {
    instance->SetParent(parent);
    instance->SetLocalPosition(position);
    instance->SetLocalScale(scale);
    instance->SetActive(true);
}

void Outline(const Ref<Node>& view, Outline3D::Renderers renderers) {
    if (const auto outline = view->GetComponent<Outline3D>()) outline->SetRenderers(std::move(renderers));
}

}  // namespace

Ref<Node> Balloon::View() const {
    return Node3D ? Node3D->GetNode() : nullptr;
}

Vec3 Balloon::ViewPosition() const {
    const Ref<Node> view = View();
    return view ? view->Position() : Vec3(0);
}

// Both arguments must be set. Target points back at this balloon until Receive clears it.
void Balloon::SetNode3D(Ref<Node> anchor, Ref<Shell::Balloon3D> balloon3D) {
    Anchor = std::move(anchor);
    Node3D = std::move(balloon3D);
    Node3D->Target = this;

    const Ref<Node> view = View();
    view->SetName(Format("{0}-{1}-{2}", X, Y, Z));
    Anchor->SetName(view->Name());
    view->SetPosition(Anchor->Position());
    view->SetRotation(Anchor->Rotation());
    _model = view->Require("Model");
    _meshRenderer = _model->GetComponent<MeshRenderer>();
    // Needs _model, and puts a body that comes from the pool back into its neutral pose.
    ResetRotateParam();
}

// The order matters: dressing the body ends in AdjustNodeChild, which gives back ice and vine, so
// these are loaded after it.
Task<> Balloon::ShowBalloon() {
    _balloonRotateType = BalloonRotateType::None;
    Status = BalloonStatus::Alive;
    co_await LoadMode();
    co_await CheckIceEffect();
    co_await CheckVineEffect();
}

Task<> Balloon::LoadMode() {
    if (!View() || !_meshRenderer || !_balloonConfig) co_return;
    ReceiveFunctionBalloonRes();
    _model->SetActive(!IsSpecial(FunctionType));
    co_await (IsSpecial(FunctionType) ? ShowSpecialObject() : ShowMesh());
}

// The kind is noted before loading and compared after each wait. If the balloon has changed kind
// or lost its view, the late asset is ignored.
Task<> Balloon::ShowMesh() {
    const TBalloonType* kind = _balloonConfig;
    int modelType = kind->ModelType;
    Ref<Texture> texture;
    if (modelType != 0) {
        if (FunctionType == BalloonFunctionType::Question) {
            // A question mark over a body of model 3 takes shape 5, and over another takes 4. The
            // hidden model is known because ReplaceBalloon leaves _srcBalloonModelType alone.
            modelType = _srcBalloonModelType == HeartModel ? QuestionHeartModel : QuestionModel;
        }
        texture = co_await BalloonPool::Instance().GetTexture(kind->Res);
        if (!View() || kind != _balloonConfig) co_return;
    }
    _meshRenderer->SetMainTexture(texture);
    // Lays the model back by 90 degrees, because the bodies are modelled with z up.
    _model->SetLocalEulerAngles({-90, kind->RoateY, 0});

    const auto mesh =
        co_await ResourceManager::LoadAssetAsync<Mesh>(Format("Mesh/mesh_balloon_{0:D2}.mesh", modelType));
    if (!View() || kind != _balloonConfig) co_return;
    // When the mesh can't be loaded, the previous one stays.
    if (mesh) _meshRenderer->SetMesh(mesh);
    Outline(View(), {_meshRenderer});
    AdjustNodeChild();
}

// Builds the object first and attaches it if the balloon still wants it. One that arrives too late
// goes back to the pool instead of leaking.
Task<> Balloon::ShowSpecialObject() {
    const TBalloonType* kind = _balloonConfig;
    Ref<Node> object = co_await Construct(kind->Res);
    if (!View() || !Anchor || kind != _balloonConfig) co_return Collect(object);
    if (!object) co_return Logger::LogError(Format("[Balloon.LoadMode() => 加载功能气球失败,id:{0}]", kind->ID));

    // Must come before the new object is attached and stored, or it would be given back along with
    // the old one.
    AdjustNodeChild();
    Place(object, View(), Vec3(0), 1);
    _balloonObject = object;
    Outline(View(), object->GetComponentsInChildren<MeshRenderer>(true));
}

void Balloon::ReceiveFunctionBalloonRes() {
    Collect(_balloonObject);
}

void Balloon::CollectIceEffect() {
    Collect(_iceBalloonEffect);
}

void Balloon::CollectVineEffect() {
    Collect(_vineBalloonEffect);
}

/// Leaves the view with its model alone.
void Balloon::AdjustNodeChild() {
    ReceiveFunctionBalloonRes();
    CollectIceEffect();
    CollectVineEffect();
    const std::vector<Ref<Node>> children = View()->Children();
    // Keeps the first child and gives back those at the end, at most five: of four children, the
    // last three go. The view must have a child, since the subtraction is unsigned.
    for (const Ref<Node>& leftover : std::span(children).last(std::min<size_t>(children.size() - 1, MostLeftovers))) {
        ResourceManager::CollectObj(leftover);
    }
}

// The old ice goes at once, even when no layer is left. The layer count is noted before loading,
// so ice that arrives after another layer broke is given back.
Task<> Balloon::CheckIceEffect() {
    CollectIceEffect();
    const int layers = IceLayer;
    if (layers <= 0 || !View()) co_return;
    Ref<Node> ice = co_await Construct(Format("Balloons/balloon_ice_{0}", layers));
    if (!View() || layers != IceLayer) co_return Collect(ice);
    Decorate(_iceBalloonEffect, ice);
}

Task<> Balloon::CheckVineEffect() {
    CollectVineEffect();
    if (!IsVineBalloon() || !View()) co_return;
    const bool isMain = IsMainVine;
    Ref<Node> vine = co_await Construct(isMain ? "Balloons/vine_1" : "Balloons/vine");
    // The vine may have been cut, or its main end changed, during the load.
    if (!View() || !IsVineBalloon() || isMain != IsMainVine) co_return Collect(vine);
    Decorate(_vineBalloonEffect, vine);
}

void Balloon::Decorate(Ref<Node>& place, const Ref<Node>& decoration) {
    if (!decoration) return;
    // Two loads for the same state may both complete, and the later one then replaces the earlier
    // instead of leaving it on the view.
    Collect(place);
    place = decoration;
    Place(decoration, View(), IceEffectPos, 1);
    ResetRotateParam();
}

void Balloon::SetOutline(bool shown) {
    if (const auto outline = Node3D ? Node3D->GetComponent<Outline3D>() : nullptr) outline->SetEnabled(shown);
}

Task<> Balloon::ShowEffect(std::string effectName, float hideOffset, float scale, bool needReceive, float preHideTime) {
    // Set before the first wait, so the rules see the balloon as gone as soon as the call is made.
    if (needReceive) Status = BalloonStatus::Delete;
    Ref<Node> effect;
    if (View()) effect = co_await ResourceManager::ConstructObjAsync("Effect/" + effectName + ".prefab");
    // Also empties `effect`, so the block below is skipped.
    if (!View()) Collect(effect);
    if (effect) {
        TintShreds(effect);
        // The effect hangs beside the view, not under it, so it stays visible when the view is
        // hidden or recycled.
        Place(effect, View()->Parent(), View()->LocalPosition(), scale);
    }

    float left = hideOffset;
    if (preHideTime > 0.01f) {
        // With an offset of 1 and a pre-hide time of 0.3, the view shows for 0.7 seconds and stays
        // hidden for 0.3. A pre-hide time longer than the offset hides it at once, and the total
        // stays the same.
        const float shown = std::max(hideOffset - preHideTime, 0.f);
        co_await Delay(shown);
        if (View()) View()->SetActive(false);
        left -= shown;
    }
    co_await Delay(left);
    if (needReceive) {
        Receive();
        // The balloon is recycled already, and the effect gets this extra time to fade before it
        // goes back.
        co_await Delay(EffectAfterglow);
    }
    Collect(effect);
}

void Balloon::TintShreds(const Ref<Node>& effect) const {
    const auto shreds = effect->Find<Graphic>("Shreds");
    if (!shreds || !_balloonConfig) return;
    const IntList& rgb = _balloonConfig->Color;
    // Configured colours run from 0 to 255, and the division brings them to 0 to 1. An incomplete
    // colour gives white.
    shreds->SetColor(rgb.size() < 3 ? kWhite : Color(rgb[0], rgb[1], rgb[2], 255) / 255.f);
}

void Balloon::ChangeParent(const Ref<Node>& parent, Vec3 defaultScale) {
    if (const Ref<Node> view = View()) {
        view->SetParent(parent, true);
        view->SetLocalScale(defaultScale);
    }
}

void Balloon::Receive() {
    Tween::KillAll(this);
    // The tweens and attachments are dealt with while the view can still be reached. The handles
    // are emptied after the view is back in the pool.
    StopMove();
    ResetRotateParam();
    if (const Ref<Node> view = View()) {
        SetOutline(false);
        Outline(view, {});
        view->SetLayer(DefaultLayer, true);
        AdjustNodeChild();
        Node3D->Target = nullptr;
        BalloonPool::Instance().Recycle(Node3D);
    }
    Node3D = nullptr;
    _meshRenderer = nullptr;
    Anchor = _model = _balloonObject = _iceBalloonEffect = _vineBalloonEffect = nullptr;

    // Read before FunctionType becomes Normal, because BalloonID then stops looking at the hidden
    // kind. A balloon showing 20101 over kind 7 keeps 7.
    _balloonConfigId = BalloonID();  // a question balloon still counts as its hidden kind
    // Loads still under way compare their kind with this field, so clearing it turns them away
    // even if the balloon has a new view.
    _balloonConfig = nullptr;
    FunctionType = BalloonFunctionType::Normal;
    Status = BalloonStatus::None;
}

}  // namespace HotFix
