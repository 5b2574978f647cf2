/// The 3D scene behind the level's interface: its camera, its background and the board. Each balloon has an anchor on
/// its grid cell and a view that glides after it, so turning the board only turns the anchors' parent.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace Engine {
class Camera;
}

namespace HotFix {

class LevelScene : public LevelPart {
public:
    using LevelPart::LevelPart;

    /// Builds the scene for the first play, and shows it again for the later ones. It is hidden with the window.
    Task<> InitScene3D();

    const Ref<Camera>& Camera3D() const { return _camera3D; }
    /// The parents of the board's views and of the bar's.
    const Ref<Node>& Balloons3D() const { return _balloons3D; }
    const Ref<Node>& CollectSlots3D() const { return _collectSlots3D; }
    /// The point of the interface that covers this point of the scene.
    Vec3 WorldPositionToUIWorldPosition(Vec3 position) const;
    /// The point of the scene, `distance` from the camera, that lies behind this node of the interface.
    Vec3 PointBehind(const Ref<Node>& uiNode, float distance) const;

    /// Gives every balloon of the board and the bar its view. The board stays hidden until it flies in.
    Task<> LoadBalloons();
    /// Gives a board balloon its anchor and a view on it, and starts dressing the view.
    Task<> LoadBoardBalloon(Ref<Balloon> balloon);
    /// Centres the board in its area of the interface and scales it to fit.
    Task<> AdjustSceneNode();
    /// Flies the board in, in one of three ways. It leaves the play Waiting.
    Task<> DoBalloonInSceneAni();
    /// Moves a board balloon's view onto its anchor. It cannot be tapped on the way.
    static Tween GlideToAnchor(const Ref<Balloon>& balloon, Seconds duration);
    /// Puts a view that has come back from the bar among the board's again.
    void ReturnToBoard(const Ref<Balloon>& balloon) const;

    /// Turns the board by degrees about the world's x and y axes.
    void RotateModelByDamp(float x, float y) const;
    void ForceRotateGame(const FloatList& rotates) const;

    Task<> RefreshBackGround();

private:
    enum class Entry { FromAbove = 1, FromBelow, FromCentre };

    void RegisterUIEvent() override;
    Ref<Node> CreateBalloonAnchor(const Balloon& balloon) const;
    Task<> LoadBarBalloon(Ref<Balloon> balloon, int index);
    float FittingScale() const;
    void OrderBoard(Entry entry) const;
    void PlaceForEntry(const Ref<Balloon>& balloon, Entry entry) const;
    static void FlyIn(const Ref<Balloon>& balloon);

    Bound<Node> _uiBalloonAnchor{this, "Content/uiBalloonAnchor"};
    Ref<Node> _gameScene3D, _collectSlots3D, _balloons3D, _anchors;
    Ref<Camera> _camera3D;
    Ref<Image> _backGround;
};

}  // namespace HotFix
