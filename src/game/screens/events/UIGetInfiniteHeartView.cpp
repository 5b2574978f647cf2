/*
 * Fills the dialog from the event passed in, and loads the title icon separately, so the texts do
 * not wait for it. The event's type is kept until the tap, when the dialog closes and the heart
 * effect starts.
 */
#include "game/screens/events/UIGetInfiniteHeartView.h"

#include "core/resources/SpriteAtlasMgr.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/events/ActivityBase.h"
#include "game/player/RuntimeUtils.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {

// The limit is inclusive and the division drops the remainder: 60 reads "60m", 61 reads "1h" and
// 150 reads "2h".
std::string UIGetInfiniteHeartView::FormatMinutes(int minutes) {
    constexpr int kHour = 60;
    return minutes <= kHour ? Format("{0}m", minutes) : Format("{0}h", minutes / kHour);
}

void UIGetInfiniteHeartView::ParseComponentExt() {
    _mask->onClick.Add({this, &UIGetInfiniteHeartView::OnClose});
    WhenDestroyed([this] { _mask->onClick.Clear(); });
}

void UIGetInfiniteHeartView::OnActive(const Args& args) {
    const Ref<ActivityBase> activity = args.Find<Ref<ActivityBase>>(0).value_or(nullptr);
    if (!activity) return;
    _activityType = activity->Type();
    _uiInfiniteHeart->SetActive(true);
    _uiTxtInfiniteHeart->SetText(FormatMinutes(activity->Config().InfiniteHeart));
    _uiRocket->SetActive(false);
    if (_activityType == EActivityType::FireworkRush) {
        _uiTxtRocket->SetText(FormatMinutes(Config().cfgTActivityConstant.FireworksRushCompleteTime));
    }
    UITopBannerView::I()->Push({ETopBannerItem::Heart});
    if (const TActivityRes* art = activity->ConfigRes()) ShowTitleIcon(art->TileNameIcon);
}

// The name is taken by value because it is used after a suspension. If no sprite comes back, the
// icon's node is hidden.
Task<> UIGetInfiniteHeartView::ShowTitleIcon(std::string spriteName) {
    co_await WhileAlive(this);
    const Ref<Sprite> icon = co_await SpriteAtlasMgr::Instance().LoadSprite(spriteName);
    _uiTileIcon->SetSprite(icon);
    _uiTileIcon->GetNode()->SetActive(static_cast<bool>(icon));
}

void UIGetInfiniteHeartView::OnClose() {
    // Read before the close, while the heart's node is sure to be there; the effect starts from
    // this point.
    const Vec3 heart = _uiInfiniteHeart->Position();
    UIDialogManager::Instance().Close(this);
    RuntimeUtils::ShowGetInfiniteHeartEffect(heart, _activityType);
}

}  // namespace HotFix
