/// Lays out one balloon of every kind, to look at their models and prints. A click picks or unpicks a balloon, and the
/// buttons print the picked kinds as a table's list, clear them, and start the game.
#pragma once

#include "engine/scene/Node.h"
#include "game/config/LevelRows.h"

namespace Engine {
class Camera;
}
namespace Shell {
class Balloon3D;
}

namespace HotFix {

/// One balloon on show.
class TestBalloon : public Object {
public:
    TestBalloon(int x, int y, int z) : X(x), Y(y), Z(z) {}

    void SetNode3D(Ref<Shell::Balloon3D> node, const Ref<Node>& parent);
    Task<> SetType(TBalloonType row);
    void SetOutline(bool shown) const;

    int X, Y, Z;
    int Type = 0;
    Ref<Shell::Balloon3D> Node3D;
    Ref<Node> Model;
};

/// Belongs on the root of the "BalloonGame/BalloonTest" template.
class BalloonTest : public Component {
private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Task<> LayOut();
    void PrintSelection();
    void ClearSelection();
    void StartGame();

    Ref<Camera> _camera3D;
    std::vector<Ref<TestBalloon>> _balloons;
    std::vector<Ref<TestBalloon>> _listSelectedBalloons;  // in picking order
};

}  // namespace HotFix
