/// Credits a few rewards and shows each for two seconds beside a point on screen. The pops are pooled.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class PopRewardItemMgr {
public:
    class PopRewardItemView : public UIBaseView {
    public:
        /// Plays one pop at a world position, and goes back to the pool.
        Task<> Show(int id, int count, Vec3 pos, Seconds delay);

    private:
        Bound<Image> _uiImgIcon{this, "Icon"};
        Bound<Text> _uiTxtCount{this, "Text"};
    };

    static Task<> PopRewardItem(IntGrid rewards, Vec3 startPosReward, ItemPlacement placement);

    static Task<Ref<PopRewardItemView>> Get();
    static void Recycle(const Ref<PopRewardItemView>& itemView);
};

}  // namespace HotFix
