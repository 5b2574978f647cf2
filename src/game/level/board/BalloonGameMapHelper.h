/// The board's grid and the deal. A layer is 64 by 72 mini cells, and a balloon covers 8 by 8 of them around its
/// centre. Dealing gives each balloon a group number; which kind a group is, is the controller's business.
#pragma once

#include "game/level/piece/Balloon.h"
#include "game/level/records/LevelConfig.h"

namespace HotFix {

class BalloonGameMapHelper {
public:
    static constexpr float Width = 1.2135921f;  // of a cell, in the scene
    static constexpr float Height = 1.641378f;
    static constexpr float ZLength = Width;
    static constexpr int MiniGridSize = 8;
    static constexpr int OriginRowOffset = 3;  // rows of a footprint below its centre
    static constexpr int OriginColOffset = 4;  // columns of a footprint left of its centre
    static constexpr int GridCols = 8;
    static constexpr int GridRows = 9;
    static constexpr int MaxCol = GridCols * MiniGridSize;
    static constexpr int MaxRow = GridRows * MiniGridSize;
    static constexpr float MaxWidth = GridCols * Width;
    static constexpr float MaxHeight = GridRows * Height;
    static constexpr float MinWidth = Width / MiniGridSize;
    static constexpr float MinHeight = Height / MiniGridSize;

    /// Where a cell lies under the board's anchor root. `z` is a layer key, counted from 1.
    static Vec3 GetLocalPosition(int col, int row, float z, int maxZ, bool isCross);
    /// Whether the cell is off the board. Here `z` is a layer index, counted from 0.
    static bool IsOutside(int x, int y, int z, int maxZ);
    /// One new balloon for each of the shape's, in board order, with its preset group and its outside flag.
    static BalloonList BuildOverlap(const LevelConfig& config);

    /// At most `count` different kinds: the fixed ones first, then unlocked ones, each lot in random order.
    static IntList GetUnlockBalloonTypes(const IntList& fixIds, const IntList& unlockIds, int count);

    /// Deals from a table of triples by group, around the preset groups. `mode` is the level number.
    static void SetIds(const BalloonList& layers, const GroupTable& typeDic, int seed, int mode);
    static IntList GetBalloonIds(const GroupTable& typeDic, int seed, int mode);
    /// Level 1's order: group after group.
    static IntList FixedIdsMode(const GroupTable& typeDic);
    /// One balloon of every group first and the second triples last, the rest shuffled in between.
    static IntList NormalIdsModel(const GroupTable& typeDic, int seed);

    /// Deals `number` groups so that a triple stays within nearby layers; the higher `mixRate` (a percentage), the
    /// further it spreads. Preset groups are lost.
    static void SetIds(const BalloonList& layers, int number, int mixRate, int seed);

private:
    static IntList MixIds1(IntList groups, const IntList& layerSizes, int mixRate, int seed);
};

}  // namespace HotFix
