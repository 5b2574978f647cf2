/// Puts items on screen the same way everywhere: the reward icon of the item's table row and its amount as
/// `ItemUtils::FormatNumber` writes it. A reward list is a grid of rows [item id, count].
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

/// Sets the sprite of that name, from whichever atlas holds it.
void SetSprite(const Ref<Image>& image, const std::string& spriteName);

/// Empty for an item without a table row.
Ref<Sprite> ItemSprite(int itemId);

/// Either of the two may be empty. False, and nothing changes, for an item without a table row.
bool ShowItem(const Ref<Image>& icon, const Ref<Text>& amount, int itemId, int count);
/// The same for a cell: its icon is the child "uiIcon" or "Icon", its amount the first text below it.
bool ShowItem(const Ref<Node>& cell, int itemId, int count);

/// Shows one child of `row` for each reward and hides the rest. The first child is copied when there are too few.
void ShowRewards(const Ref<Node>& row, const IntGrid& rewards);

/// The reward list made of two parallel lists.
IntGrid ZipRewards(const IntList& ids, const IntList& counts);

}  // namespace HotFix
