// What special balloons work on: the targets of their effects, the cells for a gift's balloons, the ice that a tap
// thaws.
#include "game/level/UIBalloonGameControl.h"
#include "game/level/board/BalloonGameMapHelper.h"
#include "game/level/board/Draws.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {
namespace {

using Grid = BalloonGameMapHelper;

// How much further than the previous balloon the search for one gift balloon may spread.
constexpr int MaxSearchOffset = 399;

template <class Test>
BalloonGroups GroupByKind(const BalloonList& balloons, Test accepts) {
    // Groups by the balloons' current kind, so one that was replaced counts under its new kind.
    BalloonGroups groups;
    for (const auto& balloon : balloons) {
        if (accepts(*balloon)) groups.Add(balloon);
    }
    return groups;
}

/// Up to `count` triples, each the first three of a random kind. Nothing when there are no candidates.
std::optional<BalloonList> DrawTriples(BalloonGroups candidates, int count) {
    // Null means there was nothing to choose from. An empty list means there were candidates, but
    // no kind had three.
    if (candidates.Empty()) return std::nullopt;
    BalloonList drawn;
    while (count > 0 && !candidates.Empty()) {
        const int kind = Shell::UExtentions::RandomOne(candidates.Keys());
        // Balloons are taken out of the function's own copy of the groups, so Layers and Slots
        // stay as they are. A kind with 7 can give two triples.
        BalloonList& balloons = *candidates.Find(kind);
        if (std::ssize(balloons) < TripleSize) {
            // Dropping kinds that are too small is what ends the loop: each pass either draws a
            // triple or removes a kind.
            candidates.RemoveGroup(kind);
            continue;
        }
        std::ranges::move(TakeFirst(balloons, TripleSize), std::back_inserter(drawn));
        --count;
    }
    return drawn;
}

}  // namespace

// Looks for anything that is not plain, on the board only. Callers get an empty list, not null,
// when there is no triple.
BalloonList UIBalloonGameControl::GetOneGroupSpecialBalloons() const {
    const auto isNotPlain = [](const Balloon& balloon) { return balloon.FunctionType != BalloonFunctionType::Normal; };
    return DrawTriples(GroupByKind(Layers, isNotPlain), 1).value_or(BalloonList());
}

BalloonList UIBalloonGameControl::GetOneGroupNormalBalloons() const {
    BalloonGroups candidates = GroupByKind(
        Layers, [](const Balloon& balloon) { return !IsSpecial(balloon.FunctionType) && !balloon.IsDelete(); });
    // Bar balloons join only kinds that the board still has, so the triple cannot come from the
    // bar alone. Two on the board and one loose in the bar are enough.
    for (const int kind : candidates.Keys()) {
        for (const auto& balloon : LooseInBar(kind)) candidates.Add(balloon);
    }
    return DrawTriples(std::move(candidates), 1).value_or(BalloonList());
}

// Leaves out frozen, bound and deleted balloons and the kinds listed by the caller. The result
// keeps the difference between null and empty from DrawTriples.
std::optional<BalloonList> UIBalloonGameControl::GetNormalBalloons(int groupCount,
                                                                   const IntList& unIncludeBalloons) const {
    const auto isFree = [&](const Balloon& balloon) {
        return balloon.FunctionType == BalloonFunctionType::Normal && !balloon.IsIceBalloon() &&
               !balloon.IsVineBalloon() && !balloon.IsDelete() &&
               std::ranges::find(unIncludeBalloons, balloon.BalloonID()) == unIncludeBalloons.end();
    };
    return DrawTriples(GroupByKind(Layers, isFree), groupCount);
}

std::optional<BalloonList> UIBalloonGameControl::GetAnyBalloons(int groupCount, int balloonId) const {
    BalloonGroups candidates =
        GroupByKind(Layers, [](const Balloon& balloon) { return !balloon.IsGift() && !balloon.IsDelete(); });
    // Goes through each kind in the bar, so here a kind no longer on the board can be a candidate
    // if its loose balloons are joined by others.
    for (const int kind : Slots.Keys()) {
        for (const auto& balloon : LooseInBar(kind)) candidates.Add(balloon);
    }
    // Done after both sources are gathered, so the kind is excluded from the board and the bar
    // alike.
    candidates.RemoveGroup(balloonId);
    return DrawTriples(std::move(candidates), groupCount);
}

// Places one balloon per kind around the centre of the board and may return fewer than asked when
// cells run out. The distance carries over from one balloon to the next, because the nearer cells
// have already been found full.
BalloonList UIBalloonGameControl::CreateGiftBalloons(const IntList& kinds) {
    BalloonList created;
    int distance = 0;
    for (const int kind : kinds) {
        // The limit is relative to where the previous balloon was placed, so each one may widen
        // the search by the same amount.
        const int limit = distance + MaxSearchOffset;
        std::optional<glm::ivec3> cell;
        while (distance <= limit && !(cell = FindValidPos(distance))) distance += Grid::MiniGridSize;
        if (!cell) break;

        const auto balloon = Make<Balloon>(cell->x, cell->y, cell->z);
        balloon->GroupId = kind;
        balloon->InitBalloonType(kind);
        created.push_back(balloon);
        // Added at once, so that the search for the next cell sees this one as taken.
        Layers.push_back(balloon);
    }
    return created;
}

/// The first free cell within `step` of the board's centre, trying the layers from the middle outwards.
std::optional<glm::ivec3> UIBalloonGameControl::FindValidPos(int step) const {
    // The range is clipped to the board and leaves out its upper end. With a step of 0 it holds no
    // cell, so a first call at distance 0 finds nothing and the caller widens it.
    const int left = std::max(0, Grid::MaxCol / 2 - step), right = std::min(Grid::MaxCol, Grid::MaxCol / 2 + step);
    const int bottom = std::max(0, Grid::MaxRow / 2 - step), top = std::min(Grid::MaxRow, Grid::MaxRow / 2 + step);
    // Offsets run 0, 1, -1, 2, -2 and so on. With 6 layers, z takes 3, 4, 2, 5, 1 and then reaches
    // 6, which ends the search. Layer 0 is not used.
    for (int offset = 0;; offset = offset > 0 ? -offset : 1 - offset) {
        const int z = MaxZ / 2 + offset;
        if (z <= 0 || z >= MaxZ) return std::nullopt;
        for (int x = left; x < right; x += Grid::MiniGridSize) {
            for (int y = bottom; y < top; y += Grid::MiniGridSize) {
                if (!IsCross(x, y, z)) return glm::ivec3(x, y, z);
            }
        }
    }
}

/// Whether a board balloon stands on the cell or too near it.
bool UIBalloonGameControl::IsCross(int x, int y, int z) const {
    // The range is lopsided: on the same layer, a balloon 5 to the left blocks the cell, but one 5
    // to the right does not. Both axes must be near, and other layers do not matter.
    const auto isNear = [](int offset) { return offset >= -5 && offset <= 4; };
    return std::ranges::any_of(Layers, [&](const Ref<Balloon>& balloon) {
        return balloon->Z == z && isNear(balloon->X - x) && isNear(balloon->Y - y);
    });
}

// Considers only outside balloons and leaves out the source itself. It gives null when no other
// frozen one exists, and the earlier of two equally near ones wins.
Ref<Balloon> UIBalloonGameControl::FindNearestIceBalloon(const Ref<Balloon>& srcBalloon) const {
    const auto placeOf = [this](const Balloon& balloon) {
        // The shown position is used once the balloon has a node. Without one, the position is
        // worked out from its cell.
        return balloon.Node3D ? balloon.ViewPosition() : GetLocalPosition(balloon);
    };
    Ref<Balloon> nearest;
    float least = INFINITY;
    for (const auto& balloon : _listOutSideBalloons) {
        if (!balloon->IsIceBalloon() || balloon == srcBalloon) continue;
        if (const float distance = glm::distance(placeOf(*balloon), placeOf(*srcBalloon)); distance < least) {
            least = distance;
            nearest = balloon;
        }
    }
    return nearest;
}

}  // namespace HotFix
