/*
 * Answers which balloon covers a cell and which one should slide into a hole, from a flat array of
 * cells in one shared Tree. BuildMapTree sizes the array and must come before balloons are
 * entered. Entering a balloon writes a reference to it into the square of cells around its centre,
 * and removing it blanks the same square. The FindNearest methods scan those cells along a column,
 * a row or the layers and skip the asking balloon, so they work whether or not it has been
 * removed.
 */
#include "game/level/board/BalloonMapTreeHelper.h"

#include "game/level/board/BalloonGameMapHelper.h"

namespace HotFix {
namespace {

using Grid = BalloonGameMapHelper;

/// The least and the greatest of some numbers.
struct Span {
    // The ends start crossed, so the first Add sets both, and Empty needs no flag of its own.
    int min = std::numeric_limits<int>::max();
    int max = std::numeric_limits<int>::min();

    void Add(int value) {
        min = std::min(min, value);
        max = std::max(max, value);
    }
    bool Empty() const { return min > max; }
    // Rounds down: 2 and 5 give 3. Ask Empty first, because the subtraction overflows on a span
    // without numbers.
    int Middle() const { return min + (max - min) / 2; }
};

struct Tree {
    std::vector<MapNode> nodes;
    int maxRow = 0, maxCol = 0, maxLayer = 0;
    bool isCross = false;
    std::map<int, int> middleRows;  // by layer, as first asked for

    // Does no range check; At does that first. With 10 rows and 8 columns, layer 2, row 3, column
    // 5 is 5 + 8 * (3 + 10 * 1) = 109.
    int IndexOf(int layer, int row, int col) const { return col + maxCol * (row + maxRow * (layer - 1)); }

    // Takes the layer last, while IndexOf takes it first. The pointer holds until the next
    // BuildMapTree.
    MapNode* At(int row, int col, int layer) {
        const bool inside = row >= 0 && row < maxRow && col >= 0 && col < maxCol && layer >= 1 && layer <= maxLayer;
        return inside ? &nodes[IndexOf(layer, row, col)] : nullptr;
    }
    MapNode* CentreOf(const Balloon& balloon) { return At(balloon.Y, balloon.X, balloon.Z); }

    // Null stands alike for a cell outside the grid, an empty cell and a cell that the balloon
    // itself covers.
    Ref<Balloon> OtherAt(const Balloon& balloon, int row, int col, int layer) {
        const MapNode* node = At(row, col, layer);
        return node && node->Balloon != &balloon ? node->Balloon : nullptr;
    }

    // Writes the occupant over whatever the square held, and null frees it. Cells beyond the
    // grid's edge are skipped, so a balloon at the border has a smaller footprint.
    void Cover(const Balloon& around, const Ref<Balloon>& occupant) {
        for (int up = 0; up < Grid::MiniGridSize; ++up) {
            for (int right = 0; right < Grid::MiniGridSize; ++right) {
                const int row = around.Y - Grid::OriginRowOffset + up;
                const int col = around.X - Grid::OriginColOffset + right;
                if (MapNode* node = At(row, col, around.Z)) node->Balloon = occupant;
            }
        }
    }

    // Starts in the balloon's own row, since another balloon may already cover its centre. The
    // walk ends at the grid's edge, so the step must not be 0.
    Ref<Balloon> FirstInColumn(const Balloon& balloon, int step) {
        for (int row = balloon.Y; At(row, balloon.X, balloon.Z); row += step) {
            if (auto other = OtherAt(balloon, row, balloon.X, balloon.Z)) return other;
        }
        return nullptr;
    }

    // The middle between the lowest and the highest centre among the layer's other balloons: rows
    // 3 and 12 give 7. The answer is kept until the tree is rebuilt, so later removals don't shift
    // it. A layer without others is not remembered and is scanned again next time.
    std::optional<int> MiddleRow(const Balloon& balloon) {
        if (const auto known = middleRows.find(balloon.Z); known != middleRows.end()) return known->second;
        Span rows;
        for (int row = 0; row < maxRow; ++row) {
            for (int col = 0; col < maxCol; ++col) {
                if (const auto other = OtherAt(balloon, row, col, balloon.Z)) rows.Add(other->Y);
            }
        }
        if (rows.Empty()) return std::nullopt;
        return middleRows[balloon.Z] = rows.Middle();
    }

    // A balloon belongs to the row when its footprint crosses it, even if its centre lies in
    // another row. It covers several cells, hence the search for duplicates.
    BalloonList OthersInRow(const Balloon& balloon) {
        BalloonList others;
        for (int layer = 1; layer <= maxLayer; ++layer) {
            for (int col = 0; col < maxCol; ++col) {
                const auto other = OtherAt(balloon, balloon.Y, col, layer);
                if (other && std::ranges::find(others, other) == others.end()) others.push_back(other);
            }
        }
        return others;
    }

    Vec3 PositionOf(int col, int row, int layer) const {
        return Grid::GetLocalPosition(col, row, static_cast<float>(layer), maxLayer, isCross);
    }
    Vec3 PositionOf(const Balloon& balloon) const { return PositionOf(balloon.X, balloon.Y, balloon.Z); }
};

}  // namespace

void BalloonMapTreeHelper::BuildMapTree(int maxRow, int maxCol, int maxLayer, bool isCross) {
    Tree& tree = Single<Tree>();
    tree.maxRow = std::clamp(maxRow, 0, Grid::MaxRow);
    tree.maxCol = std::clamp(maxCol, 0, Grid::MaxCol);
    tree.maxLayer = std::max(maxLayer, 0);
    tree.isCross = isCross;
    tree.middleRows.clear();
    tree.nodes.clear();  // keeps its memory for the next shape
    // After the clear, each node is made anew, which also drops the references to the former
    // shape's balloons.
    tree.nodes.resize(static_cast<size_t>(tree.maxRow) * tree.maxCol * tree.maxLayer);
}

int BalloonMapTreeHelper::GetNodeIndex(int layer, int row, int col) {
    return Single<Tree>().IndexOf(layer, row, col);
}

const MapNode* BalloonMapTreeHelper::GetNode(int row, int col, int layer) {
    return Single<Tree>().At(row, col, layer);
}

void BalloonMapTreeHelper::AddBalloonToNode(const Ref<Balloon>& balloon) {
    Tree& tree = Single<Tree>();
    // A centre outside the grid enters nothing, even where part of the footprint would fall
    // inside.
    if (MapNode* centre = tree.CentreOf(*balloon)) {
        centre->IsCentre = true;
        tree.Cover(*balloon, balloon);
    }
}

void BalloonMapTreeHelper::RemoveBalloonFromNode(const Ref<Balloon>& balloon) {
    Tree& tree = Single<Tree>();
    const Ref<Balloon> leaving = balloon;  // the tree may be its last holder
    MapNode* centre = tree.CentreOf(*leaving);
    // Clearing the mark makes a second removal do nothing, so it can't wipe out a balloon that has
    // since moved into these cells. The centre comes from the balloon's present X, Y and Z, so
    // remove it before changing them.
    if (centre && std::exchange(centre->IsCentre, false)) tree.Cover(*leaving, nullptr);
}

BalloonMapTreeHelper::Neighbour BalloonMapTreeHelper::FindNearestNodeAtSameRow(const Ref<Balloon>& balloon) {
    Tree& tree = Single<Tree>();
    if (!tree.CentreOf(*balloon)) return {};
    const Balloon& from = *balloon;
    // Both directions advance together, with the column tried first at each distance. The larger
    // of the two sizes bounds the walk, and At turns away steps beyond the smaller one.
    for (int step = 1; step < std::max(tree.maxCol, tree.maxLayer); ++step) {
        if (auto other = tree.OtherAt(from, from.Y, from.X + step, from.Z)) return {Direction::Right, other};
        if (auto other = tree.OtherAt(from, from.Y, from.X, from.Z + step)) return {Direction::Front, other};
    }
    return {};
}

Ref<Balloon> BalloonMapTreeHelper::FindNearestNodeAtSameLayer(const Ref<Balloon>& balloon) {
    return Single<Tree>().FirstInColumn(*balloon, 1);
}

Ref<Balloon> BalloonMapTreeHelper::FindNearestNodeBySameLayer(const Ref<Balloon>& balloon) {
    Tree& tree = Single<Tree>();
    const std::optional<int> middle = tree.MiddleRow(*balloon);
    // A balloon on the middle row itself searches upwards.
    return middle ? tree.FirstInColumn(*balloon, balloon->Y >= *middle ? 1 : -1) : nullptr;
}

Ref<Balloon> BalloonMapTreeHelper::FindNearestNodeByRow(const Ref<Balloon>& balloon) {
    Tree& tree = Single<Tree>();
    const BalloonList candidates = tree.OthersInRow(*balloon);
    if (candidates.empty()) return nullptr;

    Span cols, layers;
    for (const auto& candidate : candidates) {
        cols.Add(candidate->X);
        layers.Add(candidate->Z);
    }
    // The centre is taken from the other balloons' columns and layers, not from the grid, so it
    // follows what is left of the row.
    const Vec3 centre = tree.PositionOf(cols.Middle(), balloon->Y, layers.Middle());
    const Vec3 hole = tree.PositionOf(*balloon);

    Ref<Balloon> nearest;
    float least = INFINITY;
    for (const auto& candidate : candidates) {
        const Vec3 position = tree.PositionOf(*candidate);
        // Balloons nearer to the centre than the hole stay where they are, so the row closes
        // inwards. One at an equal distance may still move.
        if (glm::distance(position, centre) < glm::distance(hole, centre)) continue;
        // The strict comparison leaves a tie to the candidate listed first: the lower layer, then
        // the lower column.
        if (const float distance = glm::distance(position, hole); distance < least) {
            least = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace HotFix
