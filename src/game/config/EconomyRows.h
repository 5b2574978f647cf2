/// Rows of the tables of items, products and rewards. A reward grid has one row [item id, count] an item;
/// ItemType and ItemNum say the same as two parallel lists.
#pragma once

#include "game/config/Columns.h"

namespace HotFix {

/// One kind of item, keyed by its ItemID.
struct TItemList {
    RECORD(TItemList);
    FIELD(int, ID);
    FIELD(std::string, Name);
    FIELD(int, DefaultNum);
    FIELD(int, ItemType);
    FIELD(int, LimitTime);  // seconds that one unit of a timed booster lasts
    FIELD(int, CostType);
    FIELD(int, CostNum);      // price in coins
    FIELD(int, EffectParam);  // a booster's strength: seconds or triples
    FIELD(int, TipCont);      // text id of the description
    FIELD(std::string, Atlas);
    FIELD(std::string, Icon);
    FIELD(std::string, Icon2);  // used in reward lists and bubbles
};

/// One thing that money buys.
struct TStore {
    RECORD(TStore);
    FIELD(int, ID);
    FIELD(int, StoreID);  // product id in the app store
    FIELD(int, Type);     // a Constant::ProductType
    FIELD(int, Noraml);   // 1: may appear in the small shop
    FIELD(int, Sell);     // above 0: carries the sale mark
    FIELD(int, sort);
    FIELD(std::string, Name);  // text id of the title
    FIELD(std::string, Des);
    FIELD(float, Price);        // only orders the offers; the catalogue holds the price shown
    FIELD(IntGrid, Items);      // item 0 removes ads
    FIELD(int, PurchaseTimes);  // 0: unlimited
    FIELD(int, Duration);
    FIELD(std::string, Icon);
    FIELD(std::string, Resource);  // template of the shop cell
};

/// One timed offer.
struct TBundleActivity {
    RECORD(TBundleActivity);
    FIELD(int, ID);
    FIELD(int, ThemeID);  // 0: never drawn by theme
    FIELD(int, TitleText);
    FIELD(int, Type);  // a BundleType
    FIELD(int, Rank);
    FIELD(int, CreateLevel);     // draw weight
    FIELD(float, ActiviteTime);  // lifetime in minutes
    FIELD(IntList, InfoStrs);    // TStore ids
    FIELD(int, Discount);
};

/// A level chest; the goal counts levels won.
struct TMainLevelPassReward {
    RECORD(TMainLevelPassReward);
    FIELD(int, ID);
    FIELD(int, GoalNum);
    FIELD(IntList, ItemType);
    FIELD(IntList, ItemNum);
};

/// A star chest; the goal counts stars.
struct TStarChest {
    RECORD(TStarChest);
    FIELD(int, ID);
    FIELD(int, GoalNum);
    FIELD(IntList, ItemType);
    FIELD(IntList, ItemNum);
};

/// An in-level chest; the goal counts triples.
struct TRankChest {
    RECORD(TRankChest);
    FIELD(int, ID);
    FIELD(int, GoalNum);
    FIELD(IntList, ItemType);
    FIELD(IntList, ItemNum);
};

/// One filling of the lucky wheel.
struct TNewLuckyWheel {
    RECORD(TNewLuckyWheel);
    FIELD(int, ID);
    FIELD(IntList, Rate);  // draw weight of each slot
    FIELD(IntGrid, Reward);
};

/// One daily gift.
struct TLoginReward {
    RECORD(TLoginReward);
    FIELD(int, ID);
    FIELD(IntGrid, Items);
};

/// One step of the daily video ladder.
struct TVideoReward {
    RECORD(TVideoReward);
    FIELD(int, ID);
    FIELD(IntList, Items);  // [item id, count]
    FIELD(int, IsFree);
    FIELD(int, CD);  // seconds until the free step returns
};

}  // namespace HotFix
