/*
 * Fills icons and amounts from the item table. The ShowItem overload for a node finds the parts
 * and hands them to the other one, whose result tells whether the id is known; ShowRewards uses it
 * to hide the cells of unknown ids.
 */
#include "game/screens/shared/ItemDisplay.h"

#include "core/resources/SpriteAtlasMgr.h"
#include "framework/extensions/UIUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/player/Utils.h"

namespace HotFix {

void SetSprite(const Ref<Image>& image, const std::string& spriteName) {
    image->SetSprite(SpriteAtlasMgr::Instance().LoadSpriteSync(spriteName));
}

Ref<Sprite> ItemSprite(int itemId) {
    const TItemList* row = Config().cfgTItemList.Find(itemId);
    return row ? SpriteAtlasMgr::Instance().LoadSpriteSync(row->Atlas, row->Icon2) : nullptr;
}

bool ShowItem(const Ref<Image>& icon, const Ref<Text>& amount, int itemId, int count) {
    // An unknown id leaves the icon and the text untouched.
    if (!Config().cfgTItemList.Find(itemId)) return false;
    if (icon) icon->SetSprite(ItemSprite(itemId));
    if (amount) amount->SetText(ItemUtils::FormatNumber(itemId, count));
    return true;
}

bool ShowItem(const Ref<Node>& cell, int itemId, int count) {
    const Ref<Image> icon = cell->Find<Image>("uiIcon");
    // Cells call their icon either uiIcon or Icon; the first wins if both exist.
    return ShowItem(icon ? icon : cell->Find<Image>("Icon"), cell->GetComponentInChildren<Text>(true), itemId, count);
}

void ShowRewards(const Ref<Node>& row, const IntGrid& rewards) {
    UIUtils::CreatChild(row, static_cast<int>(rewards.size()));
    for (int index = 0; const IntList& reward : rewards) {
        const Ref<Node> cell = row->Child(index++);
        cell->SetActive(ShowItem(cell, reward.at(0), reward.at(1)));
    }
}

IntGrid ZipRewards(const IntList& ids, const IntList& counts) {
    IntGrid rewards;
    // The ids set the length: {7, 9} with {10, 5} gives {7, 10} and {9, 5}. There must be a count
    // for each id, and spare counts are ignored.
    for (size_t index = 0; index < ids.size(); ++index) rewards.push_back({ids[index], counts.at(index)});
    return rewards;
}

}  // namespace HotFix
