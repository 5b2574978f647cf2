/*
 * Fills one offer cell from the item's table row, with a count format and alignment that depend on
 * the item.
 */
#include "game/screens/shared/UIItemView.h"

#include "core/resources/SpriteAtlasMgr.h"
#include "game/config/ConfigMgr.h"

namespace HotFix {
namespace {

// Most items give "x999" but "1000" from a thousand on. HeartInfinite counts minutes: 59 gives
// "59m", and 120 gives "2h".
std::string CountText(ItemID item, int count) {
    constexpr int kMinutesAnHour = 60;
    constexpr int kShownPlainFrom = 1000;
    if (item != ItemID::HeartInfinite) return count >= kShownPlainFrom ? std::to_string(count) : Format("x{0}", count);
    return count >= kMinutesAnHour ? Format("{0}h", count / kMinutesAnHour) : Format("{0}m", count);
}

}  // namespace

void UIItemView::OnActive(const Args& args) {
    ItemId = args.Get<int>(0);
    const TItemList* row = Config().cfgTItemList.Find(ItemId);
    // Leaves the text and icon as they were.
    if (!row) return;
    const ItemID item = ToItem(ItemId);
    _uiTxtCount->SetText(CountText(item, args.Get<int>(1)));
    _uiTxtCount->align = item == ItemID::Coin || item == ItemID::HeartInfinite ? TextAlign::Center : TextAlign::Right;
    _uiIcon->SetSprite(SpriteAtlasMgr::Instance().LoadSpriteSync(row->Atlas, row->Icon));
}

}  // namespace HotFix
