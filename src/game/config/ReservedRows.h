/// Rows of the tables that belong to the content format and are loaded, but that no feature reads.
#pragma once

#include "game/config/Columns.h"

namespace HotFix {

// The row holds BuffParam as a bare list of integers, so nothing in the type ties its length to
// BuffType.
struct TBuff {
    RECORD(TBuff);
    FIELD(int, ID);
    FIELD(int, BuffType);
    FIELD(IntList, BuffParam);
};

// Rewards is a grid, so one row can hold several items, while the two main-level reward rows below
// hold a single ItemType and ItemNum each.
struct TLuckyWheel {
    RECORD(TLuckyWheel);
    FIELD(int, ID);
    FIELD(std::string, Name);
    FIELD(int, Type);
    FIELD(int, Rank);
    FIELD(IntGrid, Rewards);
    FIELD(std::string, Atlas);
    FIELD(std::string, Icon);
};

struct TMainLevelRandomReward {
    RECORD(TMainLevelRandomReward);
    FIELD(int, ID);
    FIELD(int, Type);
    FIELD(int, Time);
    FIELD(int, ItemType);
    FIELD(int, ItemNum);
};

struct TMainLevelVideoBoxReward {
    RECORD(TMainLevelVideoBoxReward);
    FIELD(int, ID);
    FIELD(int, ItemType);
    FIELD(int, ItemNum);
};

struct TRewardList {
    RECORD(TRewardList);
    FIELD(int, ID);
    FIELD(std::string, Name);
    FIELD(int, DefaultNum);
    FIELD(int, CostType);
    FIELD(int, CostNum);
    FIELD(std::string, TipCont);
};

// The key is text here, while the other rows of this group have integer ids. Items are split over
// two lists instead of a grid, so ItemType and ItemNum pair up by position and need equal lengths.
struct TShopItemList {
    RECORD(TShopItemList);
    FIELD(std::string, ID);
    FIELD(IntList, ItemType);
    FIELD(IntList, ItemNum);
    FIELD(std::string, Price);
    FIELD(std::string, Desc);
    FIELD(int, PurchaseTimes);
    FIELD(int, ProductType);
    FIELD(int, ProductID);
};

}  // namespace HotFix
