/// What the chest dialog shows: the chest that flies in and opens, and the rewards that pop out of it. It only
/// animates, and all of it ends with the dialog.
#pragma once

#include "game/screens/Prelude.h"
#include "game/screens/shared/UIUniversalChestConfig.h"
#include "game/screens/shared/UIUniversalChestParam.h"

namespace HotFix {

/// The name of the art that a kind of chest is drawn with.
std::string_view ChestArt(EChestType type);
std::string ChestTemplate(EChestType type);

/// Bound to the dialog's root.
class ChestStage : public UIBaseView {
public:
    const UIUniversalChestConfig& Config() const { return *_aniConfig; }
    const Ref<Node>& Chest() const { return _chest; }

    void Prepare(EChestType type);
    /// From a world position; from zero it is simply there.
    Task<> FlyIn(Vec3 from, float fromScale);
    /// Ends as the rewards start to pop out.
    Task<> Open(IntGrid rewards);
    /// Swells the amounts of the coin rewards to their multiple.
    Task<> MultiplyCoins(int factor);
    /// The chest and the rewards leave.
    Task<> Clear();

private:
    struct Reward {
        Ref<Node> node;
        ItemID item;
        int count;
    };

    void FillSlots(const IntGrid& rewards);
    Task<> PopUp(Ref<Node> reward, Seconds delay);

    Bound<UIUniversalChestConfig> _aniConfig{this, ""};
    Bound<Node> _chest{this, "Root/Content/uiSkeletonContainer"};
    Bound<Node> _rewardsContainer{this, "Root/Content/RewardsContainer"};
    Ref<Node> _back, _front;
    std::vector<Reward> _rewards;
    CancelSource _popping;
};

}  // namespace HotFix
