/*
 * Turns a shape's configuration into balloons and computes where grid cells lie in the scene.
 * BuildOverlap creates the whole list first, then indexes it by layer in an Overlap, and only then
 * sets the outside flags, because a balloon may be enclosed by ones created after it. Layer keys
 * count from 1 while the index counts from 0, hence the steps of one between them.
 */
#include "game/level/board/BalloonGameMapHelper.h"

namespace HotFix {
namespace {

using Grid = BalloonGameMapHelper;

/// Cells of one layer, both ends included.
struct Window {
    int left, right, bottom, top;
};

/// Which sides of a balloon are blocked by the centres of others.
class Overlap {
public:
    // Balloons off the grid are left out and so block nothing. The keys should run from 1 without
    // gaps: with 1, 2 and 4 the count is 3, and layer 4 falls outside.
    Overlap(const BalloonList& balloons, int layers) : _layers(layers) {
        for (const auto& balloon : balloons) {
            if (!Grid::IsOutside(balloon->X, balloon->Y, balloon->Z - 1, layers)) {
                _layers[balloon->Z - 1].push_back(balloon);
            }
        }
    }

    // One open side is enough to make a balloon an outside one. Those in the first or last layer
    // are therefore never enclosed, as HoldsOther finds nothing beyond the ends.
    bool IsEnclosed(const Balloon& balloon) const {
        return CheckFrontOrBackBalloon(balloon, true) && CheckFrontOrBackBalloon(balloon, false) &&
               CheckLeftOrRightBalloon(balloon, true) && CheckLeftOrRightBalloon(balloon, false) &&
               CheckUpOrDownBalloon(balloon, true) && CheckUpOrDownBalloon(balloon, false);
    }

private:
    // Scans along a layer are lopsided, and stop short of the last column and row.
    static constexpr int ScanBefore = 3;
    static constexpr int ScanAfter = 7;

    // Looks across the board to that side, not just at neighbours. For a balloon at column 20, row
    // 30, the right window is columns 20 to 62 and the left one 0 to 19, both over rows 27 to 37.
    // A balloon in the same column counts as being on the right.
    bool CheckLeftOrRightBalloon(const Balloon& balloon, bool isRight) const {
        const int left = isRight ? balloon.X : 0;
        const int right = isRight ? Grid::MaxCol - 2 : balloon.X - 1;
        return HoldsOther(balloon, balloon.Z, {left, right, balloon.Y - ScanBefore, balloon.Y + ScanAfter});
    }

    // The vertical counterpart: a balloon in the same row counts as above, and the upward scan
    // ends at row 70.
    bool CheckUpOrDownBalloon(const Balloon& balloon, bool isUp) const {
        const int bottom = isUp ? balloon.Y : 0;
        const int top = isUp ? Grid::MaxRow - 2 : balloon.Y - 1;
        return HoldsOther(balloon, balloon.Z, {balloon.X - ScanBefore, balloon.X + ScanAfter, bottom, top});
    }

    // Here the window is the balloon's own footprint on the next layer: columns 16 to 23 and rows
    // 27 to 34 for a centre at 20, 30. A balloon that overlaps it with its centre outside this
    // window doesn't count.
    bool CheckFrontOrBackBalloon(const Balloon& balloon, bool isFront) const {
        const int left = balloon.X - Grid::OriginColOffset;
        const int bottom = balloon.Y - Grid::OriginRowOffset;
        const int reach = Grid::MiniGridSize - 1;
        return HoldsOther(balloon, balloon.Z + (isFront ? 1 : -1), {left, left + reach, bottom, bottom + reach});
    }

    // The balloon itself is skipped by address, since the right and upper windows contain its own
    // cell. Callers must therefore pass the listed object and not a copy.
    bool HoldsOther(const Balloon& balloon, int layer, Window window) const {
        if (layer < 1 || layer > std::ssize(_layers)) return false;
        return std::ranges::any_of(_layers[layer - 1], [&](const Ref<Balloon>& other) {
            return other != &balloon && other->X >= window.left && other->X <= window.right &&
                   other->Y >= window.bottom && other->Y <= window.top;
        });
    }

    std::vector<BalloonList> _layers;
};

}  // namespace

// Column 32 and row 36, the middle of the grid, land on 0. Depth is centred by half of maxZ and
// shifted by a third of a step: with a cross shape and maxZ 3, layer 2 lies at 2 - 1.5 - 0.33,
// about 0.17.
Vec3 BalloonGameMapHelper::GetLocalPosition(int col, int row, float z, int maxZ, bool isCross) {
    const float spacing = isCross ? 1 : ZLength;
    return {col * MinWidth - MaxWidth * 0.5f, row * MinHeight - MaxHeight * 0.5f,
            spacing * z - spacing * maxZ * 0.5f - spacing / 3};
}

bool BalloonGameMapHelper::IsOutside(int x, int y, int z, int maxZ) {
    return x < 0 || y < 0 || z < 0 || x >= MaxCol || y >= MaxRow || z >= maxZ;
}

BalloonList BalloonGameMapHelper::BuildOverlap(const LevelConfig& config) {
    IntList keys = config.Layers.Keys();
    // Puts the list in ascending layer order, whatever order the keys come in.
    std::ranges::sort(keys);

    BalloonList balloons;
    for (const int key : keys) {
        for (const BalloonConfig& entry : config.Layers.at(key)) {
            balloons.push_back(Make<Balloon>(entry.Col, entry.Row, key));
            balloons.back()->GroupId = entry.BalloonType;
        }
    }
    const Overlap overlap(balloons, static_cast<int>(keys.size()));
    for (const auto& balloon : balloons) balloon->IsOutSideBalloon = !overlap.IsEnclosed(*balloon);
    return balloons;
}

}  // namespace HotFix
