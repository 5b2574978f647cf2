/// Lets the player pick one of three boxes for the day's gift. The pick only chooses the look of the chest. The gift
/// counts as taken once that chest is claimed, so closing the app before then loses nothing.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIDailyGiftView : public UIDialogView {
public:
    /// On the UI bus under this class, without payload, when the gift has been claimed.
    static constexpr auto EVENT_REWARD_GIFT = "EVENT_REWARD_GIFT";

    UIDailyGiftView() : UIDialogView("uiDailyGift") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnClickGift(size_t index);
    void OnClickClose();

    Bound<Button> _uiBtnClose{this, "Root/Content/uiBtnClose"};
    Bound<Node> _gifts{this, "Root/Content/content/gifts"};
    std::string _source;  // who opened it
    bool _isClaimed = false;
};

}  // namespace HotFix
