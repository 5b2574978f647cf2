/// Keeps the reusable balloon views, the flying stars and the balloon textures, so that a level makes no new objects
/// once the pools are warm. What it hands out is the caller's until it is given back.
#pragma once

#include "framework/Singleton.h"
#include "game/contracts/Prelude.h"

namespace Engine {
class Node;
class Template;
class Texture;
}  // namespace Engine
namespace Shell {
class Balloon3D;
}

namespace HotFix {

class BalloonPool : public Singleton<BalloonPool> {
public:
    /// Fills an empty pool with a few views, one a frame.
    Task<> PreloadBalloons();
    /// A view that is shown, at the origin and of scale 1, for the caller to re-parent.
    Task<Ref<Shell::Balloon3D>> GetBalloon();
    Task<Ref<Shell::Balloon3D>> LoadBalloon();
    void Recycle(const Ref<Shell::Balloon3D>& balloon);

    /// "Balloon/<name>.png", loaded once; empty from then on when it cannot be loaded.
    Task<Ref<Texture>> GetTexture(std::string name);

    /// A star under `parent`, for the caller to show.
    Ref<Node> GetStar(const Ref<Node>& parent);
    void RecycleStar(const Ref<Node>& star);

private:
    std::vector<Ref<Shell::Balloon3D>> _balloonPool;
    Ref<Template> _balloonAsset;
    Ref<Node> _balloonPoolNode;
    std::map<std::string, Ref<Texture>> _textures;
    std::vector<Ref<Node>> _starPool;
    Ref<Template> _starAsset;
};

}  // namespace HotFix
