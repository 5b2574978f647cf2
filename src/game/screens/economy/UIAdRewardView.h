/// Offers some coins or one booster for a video, to a player who left the shop without buying. It is a managed dialog
/// that is opened with a Param.
#pragma once

#include "game/contracts/Placements.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIAdRewardView : public UIDialogView {
public:
    /// On the UI bus under this class at every close, with ParamClose.
    static constexpr auto EVENT_CLOSE = "EVENT_CLOSE";

    struct Param {
        int Level = 0;
        Constant::ItemID ItemID = Constant::ItemID::Coin;
        AdPlacement adPlacement = AdPlacement::ad_more_coin;
        ItemPlacement itemPlacement = ItemPlacement::nocoinpopup;
    };
    struct ParamClose {
        int ItemID = 0;
        bool IsSucc = false;  // the video was watched and the reward granted
    };

    UIAdRewardView() : UIDialogView("uiAdReward") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnActive(const Args& args) override;
    Task<> OnClickClaim();
    void CloseWith(bool isSucc);
    bool OffersCoins() const { return _param.ItemID == ItemID::Coin; }
    int RewardCount() const;

    Bound<Text> _uiTxtTitle{this, "Root/Content/TitleBG/UText_Title"};
    Bound<Button> _uiBtnClose{this, "Root/Content/UButton_Close"};
    Bound<Image> _uiIcon{this, "Root/Content/Image/Group/uiIcon"};
    Bound<Text> _uiCount{this, "Root/Content/Image/Group/uiCount"};
    Bound<Text> _uiTxtDesc{this, "Root/Content/UText_Desc"};
    Bound<Button> _uiBtnClaim{this, "Root/Content/UButton_Claim"};
    Bound<Node> _disableClaim{this, "Root/Content/DisableClaim"};
    Param _param;
};

}  // namespace HotFix
