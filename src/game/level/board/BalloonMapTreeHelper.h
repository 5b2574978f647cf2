/// Knows which balloon covers each mini cell of the shape in play, and so which balloon slides into the hole that
/// another leaves. A balloon enters when it is made or moved, and the tree keeps it alive until it is freed or the tree
/// is built again.
#pragma once

#include "game/level/piece/Balloon.h"

namespace HotFix {

/// Right is the next column, Up the next row and Front the next layer.
enum class Direction { None, Right, Left, Up, Down, Front, Back };

/// One cell. Nodes lie layer after layer and row after row, so neighbours are found by counting rather than by links.
struct MapNode {
    Ref<HotFix::Balloon> Balloon;
    bool IsCentre = false;  // a footprint was entered around this cell and not freed since
};

class BalloonMapTreeHelper {
public:
    struct Neighbour {
        HotFix::Direction Direction = HotFix::Direction::None;
        Ref<HotFix::Balloon> Balloon;
    };

    static void BuildMapTree(int maxRow, int maxCol, int maxLayer, bool isCross);
    /// Layers count from 1.
    static int GetNodeIndex(int layer, int row, int col);
    /// Null for a cell that the tree does not have.
    static const MapNode* GetNode(int row, int col, int layer);

    static void AddBalloonToNode(const Ref<Balloon>& balloon);
    /// Frees the whole footprint around the balloon's present centre, whoever covers it by now.
    static void RemoveBalloonFromNode(const Ref<Balloon>& balloon);

    /// The first other balloon to the right or in front; the row wins a tie.
    static Neighbour FindNearestNodeAtSameRow(const Ref<Balloon>& balloon);
    /// The first other balloon straight up.
    static Ref<Balloon> FindNearestNodeAtSameLayer(const Ref<Balloon>& balloon);
    /// The first other balloon up or down, away from the layer's middle row.
    static Ref<Balloon> FindNearestNodeBySameLayer(const Ref<Balloon>& balloon);
    /// The nearest balloon of the row, in any layer, that is no nearer to the row's centre than this one.
    static Ref<Balloon> FindNearestNodeByRow(const Ref<Balloon>& balloon);
};

}  // namespace HotFix
