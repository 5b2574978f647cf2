/// Shows what was just claimed: the items pop up one after another above a point, rise and fade, and the pop-up closes
/// by itself. It credits nothing.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIRewardClaimDetailView : public UIDialogView {
public:
    struct Param {
        Vec3 WorldPosition{0};
        IntList Ids{}, Nums{};
        IntGrid RewardItems{};  // when it has rows, it replaces the two lists
        float TargetScale = 1;
    };

    UIRewardClaimDetailView() : UIDialogView("uiRewardClaimDetail") {}
    /// Creates the pop-up on the top layer and shows it.
    static Ref<UIRewardClaimDetailView> Open(const Param& param);

    void CloseSelf() { Close(); }

private:
    void Refresh(const Args& args) override;
    Task<> Present(Param param);
    Task<> PopAll(IntGrid rewards, Vec3 origin, float scale);
    void Pop(const IntList& reward, Vec3 position, float scale);

    Bound<Node> _item{this, "item"};
};

}  // namespace HotFix
