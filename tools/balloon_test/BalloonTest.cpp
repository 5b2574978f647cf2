/*
 * Shows the rows of the balloon table as a grid and keeps a selection that clicks change. Start
 * connects the buttons and sets off LayOut, a coroutine that adds balloons one after another as
 * the pool delivers them. Update follows a click from the camera's ray to the view it hits, and
 * from there through Target to the TestBalloon. The selection list and the outlines have to change
 * together, since the outline is how a user sees what is picked.
 */
#include "tools/balloon_test/BalloonTest.h"

#include "app/Launch.h"
#include "core/Logger.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "framework/config/ConfigHelper.h"
#include "game/level/piece/BalloonPool.h"
#include "shell/visual/Balloon3D.h"
#include "shell/visual/Outline3D.h"

namespace HotFix {
namespace {

constexpr int Columns = 15, Rows = 60;
// Distance between neighbours: the balloon in column 2, row 3 stands at (2.5, 4.8).
const Vec2 Pitch{1.25f, 1.6f};
constexpr float PickDistance = 1000;
constexpr int DefaultLayerMask = 1;

}  // namespace

void TestBalloon::SetNode3D(Ref<Shell::Balloon3D> node, const Ref<Node>& parent) {
    Node3D = std::move(node);
    // The way back from a hit view to its balloon; without it Update would ignore every click.
    Node3D->Target = this;
    const Ref<Node> view = Node3D->GetNode();
    view->SetParent(parent);
    view->SetLocalPosition({Vec2(X, Y) * Pitch, 1});
    view->SetLocalEulerAngles(Vec3(0));
    Model = view->Require("Model");
    view->GetComponent<Shell::Outline3D>()->SetRenderers({Model->GetComponent<MeshRenderer>()});
}

// Call SetNode3D first, as this uses the Model and Node3D that it sets.
Task<> TestBalloon::SetType(TBalloonType row) {
    co_await WhileAlive(Model);
    const auto renderer = Model->GetComponent<MeshRenderer>();
    // Set ahead of the loads below, so the balloon prints its right kind even while its texture or
    // mesh is on the way.
    Type = row.ID;
    // Model type 0 goes without a texture, and its Res is not looked at.
    renderer->SetMainTexture(row.ModelType == 0 ? nullptr : co_await BalloonPool::Instance().GetTexture(row.Res));
    Model->SetLocalEulerAngles({-90, row.RoateY, 0});
    // The number has at least two digits: type 7 loads "Mesh/mesh_balloon_07.mesh". If there is no
    // such mesh, the view keeps the one it had.
    const std::string meshPath = Format("Mesh/mesh_balloon_{0:D2}.mesh", row.ModelType);
    if (const auto mesh = co_await ResourceManager::LoadAssetAsync<Mesh>(meshPath)) renderer->SetMesh(mesh);
    Node3D->GetNode()->SetName(std::to_string(row.ID));
}

void TestBalloon::SetOutline(bool shown) const {
    Node3D->GetComponent<Shell::Outline3D>()->SetEnabled(shown);
}

void BalloonTest::Start() {
    const Ref<Node> scene = GetNode();
    _camera3D = scene->Find<Camera>("Camera3D");
    scene->Find<Button>("Buttons/Print")->onClick.Add({this, &BalloonTest::PrintSelection});
    scene->Find<Button>("Buttons/Clear")->onClick.Add({this, &BalloonTest::ClearSelection});
    scene->Find<Button>("Buttons/Launch")->onClick.Add({this, &BalloonTest::StartGame});
    LayOut();
}

Task<> BalloonTest::LayOut() {
    co_await WhileAlive(this);
    const auto table = co_await ConfigHelper::LoadAsyncConfig<OrderedMap<std::string, TBalloonType>, TBalloonType>();
    if (!table) co_return Logger::LogError("气球配置加载失败");

    for (const auto& [id, row] : *table) {
        // Cells fill row by row: index 17 is column 2 of row 1. Rows of the table beyond 15 x 60 =
        // 900 are left out.
        const int index = static_cast<int>(_balloons.size());
        if (index == Columns * Rows) break;
        const auto balloon = Make<TestBalloon>(index % Columns, index / Columns, 1);
        _balloons.push_back(balloon);
        balloon->SetNode3D(co_await BalloonPool::Instance().GetBalloon(), GetNode()->Require("Balloons"));
        // Not awaited, so a slow texture or mesh does not hold up the next balloon.
        balloon->SetType(row);
    }
}

void BalloonTest::Update() {
    if (!Input::WasPointerPressed()) return;
    const Ray ray = _camera3D->ScreenPointToRay(Input::PointerPosition());
    const auto hit = Physics::Raycast(ray, PickDistance, DefaultLayerMask);
    // A click that hits nothing, or something other than a test balloon, ends up as null and
    // leaves the selection alone.
    const auto view = hit ? hit->node->GetComponent<Shell::Balloon3D>() : nullptr;
    const auto balloon = view ? view->TargetAs<TestBalloon>() : nullptr;
    if (!balloon) return;

    // erase returns how many it removed: 1 means that this click unpicks the balloon, 0 that it
    // joins the end of the list.
    const bool wasPicked = std::erase(_listSelectedBalloons, balloon) != 0;
    if (!wasPicked) _listSelectedBalloons.push_back(balloon);
    balloon->SetOutline(!wasPicked);
}

void BalloonTest::OnDestroy() {
    _listSelectedBalloons.clear();
    _balloons.clear();
}

void BalloonTest::PrintSelection() {
    if (_listSelectedBalloons.empty()) return;
    IntList types;
    for (const auto& balloon : _listSelectedBalloons) types.push_back(balloon->Type);
    Logger::LogBlue(ToJsonText(types));
    ClearSelection();
}

void BalloonTest::ClearSelection() {
    // The member is empty before the first outline goes off, and the loop walks the old list. An
    // empty selection is fine.
    for (const auto& balloon : std::exchange(_listSelectedBalloons, {})) balloon->SetOutline(false);
}

void BalloonTest::StartGame() {
    // No member is used after this line, so it does not matter how soon the component goes with
    // its node.
    Destroy(GetNode());
    Skyburst::Launch();
}

}  // namespace HotFix
