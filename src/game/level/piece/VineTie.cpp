// The rope that shows which two balloons a vine binds. It hangs in the vine of the pair's main balloon, and so comes
// and goes with that vine.
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "game/level/piece/Balloon.h"
#include "shell/visual/Balloon3D.h"

namespace HotFix {

/// Keeps its child "Tie" halfway between the two balloons with its x axis through both, and stretches "Tie/Ropes",
/// which is one unit long, from one to the other.
class VineTie : public Component {
public:
    RECORD(VineTie);

private:
    void Awake() override {
        _tie = GetNode()->Require("Tie");
        _ropes = _tie->Require("Ropes");
    }

    void LateUpdate() override {
        const auto view = GetNode()->GetComponentInParent<Shell::Balloon3D>();
        const Ref<Balloon> main = view ? view->TargetAs<Balloon>() : nullptr;
        const Ref<Balloon> partner = main ? main->BindVineBalloon() : nullptr;
        // Balloons fly in one by one, and a rope between two of them would cross the whole screen.
        _tie->SetActive(partner && IsResting(*main) && IsResting(*partner));
        if (_tie->IsActive()) Span(view->GetNode()->InverseTransformPoint(partner->ViewPosition()));
    }

    static bool IsResting(const Balloon& balloon) {
        return !balloon.IsMoving && balloon.View() && balloon.View()->IsActive();
    }

    void Span(Vec3 way) const {
        const float turn = std::atan2(-way.z, way.x), rise = std::atan2(way.y, std::hypot(way.x, way.z));
        _tie->SetLocalPosition(way / 2.f);
        _tie->SetLocalEulerAngles(glm::degrees(Vec3(0, turn, rise)));
        _ropes->SetLocalScale({glm::length(way), 1, 1});
    }

    Ref<Node> _tie, _ropes;
};

REGISTER_COMPONENT(VineTie);

}  // namespace HotFix
