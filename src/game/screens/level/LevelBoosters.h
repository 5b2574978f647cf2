/// The four booster buttons under the bar. Each shows how its next use is paid: from stock, with coins or by a video.
/// A player who has none of these is sent to the shop while the play pauses, and nothing is spent on a use that the
/// rules refuse.
#pragma once

#include "game/player/ItemPayment.h"
#include "game/screens/level/LevelPart.h"

namespace HotFix {

class LevelBoosters : public LevelPart {
public:
    using LevelPart::LevelPart;

    /// Redraws the face of every button.
    void RefreshItemFaces() const;
    /// Shows the buttons that this level has unlocked, in a centred row.
    void RefreshItemVisible(int level) const;

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void RefreshItemUI(ItemID id) const;

    void Use(ItemID booster);
    void OnClickHint();
    void OnClickUndo();
    void OnClickRefresh();
    Task<> OnClickFreeze();
    void OnOpenCloseAds();

    /// Empty when a video or the shop has been opened instead.
    std::optional<Constant::Payment> FindPayment(ItemID booster);
    void Spend(ItemID booster, Constant::Payment payment, ItemPlacement placement) const;
    Task<> OnVideoClosed(ItemID booster, bool watched, CancelToken play);
    void OnShopContinue(const BaseEvent& event);
    void OnAdRewardContinue(const BaseEvent& event);

    Bound<Node> _uiPropsRect{this, "Content/uiPropsRect"};
    Bound<Button> _uiBtnCloseAds{this, "Content/uiBannerBottom/uiBtnCloseAds"};
};

}  // namespace HotFix
