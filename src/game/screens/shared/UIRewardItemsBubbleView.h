/// A speech bubble that previews rewards beside a point on screen. The next press anywhere closes it.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIRewardItemsBubbleView : public UIDialogView {
public:
    /// The side of the point on which the bubble lies. Its tail ends on the point.
    enum class Toward { Left, Right };

    struct Param {
        Toward BubbleToward = Toward::Left;
        Vec3 WorldPosition{0};
        IntList Ids{}, Nums{};
        IntGrid RewardItems{};  // when it has rows, it replaces the two lists
    };

    UIRewardItemsBubbleView() : UIDialogView("uiRewardItemsBubble") {}
    /// Creates the bubble on the top layer and shows it.
    static Ref<UIRewardItemsBubbleView> Open(const Param& param);

    void CloseSelf() { Close(); }

private:
    void Refresh(const Args& args) override;
    Task<> Present(Param param);

    Bound<Node> _uiRewardItemsL{this, "uiRewardItemsL"};
    Bound<Node> _uiRewardItemsR{this, "uiRewardItemsR"};
};

}  // namespace HotFix
