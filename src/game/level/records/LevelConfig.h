/// A shape file: where the balloons of a board stand, and how groups are dealt to them.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

struct BalloonConfig {
    RECORD(BalloonConfig);
    FIELD(int, ID);
    FIELD(int, Layer);  // not used: the layer is the key that the balloon is listed under
    FIELD(int, Row);
    FIELD(int, Col);
    FIELD(int, BalloonType);  // a preset group; 0 leaves it to the deal
};

/// The number of triples of each group; groups count from 1.
using GroupTable = OrderedMap<int, int>;

struct LevelConfig {
    using LayerMap = OrderedMap<int, std::vector<BalloonConfig>>;
    static constexpr int LayerMixType = 2;

    RECORD(LevelConfig);
    FIELD(int, Level);
    FIELD(int, MaxRow);
    FIELD(int, MaxCol);
    FIELD(GroupTable, Ids);
    FIELD(IntList, Seeds);
    FIELD(LayerMap, Layers);
    FIELD(bool, IsCross);
    FIELD(int, Mix);   // per cent; 0 means 50
    FIELD(int, Type);  // 0 and 1 deal from Ids, 2 mixes layers, any other keeps the presets

    /// The shape of that id. One that is missing, or is logged as unreadable, gives the first level's shape instead;
    /// throws when that fails too.
    static LevelConfig Load(const std::string& shapeId);

    int BalloonCount() const;
};

}  // namespace HotFix
