// Choosing the kinds of a play, and the three ways of dealing groups to a board.
#include "game/level/board/BalloonGameMapHelper.h"
#include "game/level/board/Draws.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {

using Shell::UExtentions;

// Since the fixed kinds are listed first, the cut to `count` drops unlocked ones before them.
// Fixed {4, 2}, unlocked {2, 7, 9} and a count of 3 give 4 and 2 in either order, then 7 or 9; the
// second 2 is skipped.
IntList BalloonGameMapHelper::GetUnlockBalloonTypes(const IntList& fixIds, const IntList& unlockIds, int count) {
    IntList kinds;
    for (const IntList* lot : {&fixIds, &unlockIds}) {
        for (const int id : UExtentions::Random(*lot)) {
            if (std::ranges::find(kinds, id) == kinds.end()) kinds.push_back(id);
        }
    }
    return TakeFirst(kinds, count);
}

// Each preset balloon first uses up one id of its group, so that the group's total still matches
// the table. This pass must end before the next one starts writing GroupId. If the ids run out,
// the balloons left over keep group 0.
void BalloonGameMapHelper::SetIds(const BalloonList& layers, const GroupTable& typeDic, int seed, int mode) {
    IntList ids = GetBalloonIds(typeDic, seed, mode);
    for (const auto& balloon : layers) {
        if (balloon->GroupId != 0) RemoveFirst(ids, balloon->GroupId);
    }
    auto next = ids.begin();
    for (const auto& balloon : layers) {
        if (balloon->GroupId == 0 && next != ids.end()) balloon->GroupId = *next++;
    }
}

IntList BalloonGameMapHelper::GetBalloonIds(const GroupTable& typeDic, int seed, int mode) {
    return mode == 1 ? FixedIdsMode(typeDic) : NormalIdsModel(typeDic, seed);
}

IntList BalloonGameMapHelper::FixedIdsMode(const GroupTable& typeDic) {
    IntList ids;
    // A negative number of triples is raised to 0, since insert would take it as a huge unsigned
    // count.
    for (const auto& [group, triples] : typeDic) ids.insert(ids.end(), TripleSize * std::max(triples, 0), group);
    return ids;
}

// Splits each group's ids over four parts. A group of 4 triples gives 1 id up front, 2 in firsts,
// 3 in seconds and 6 in rest, which makes 12.
IntList BalloonGameMapHelper::NormalIdsModel(const GroupTable& typeDic, int seed) {
    IntList ids, firsts, seconds, rest;
    for (const auto& [group, triples] : typeDic) {
        ids.push_back(group);
        firsts.insert(firsts.end(), TripleSize - 1, group);
        if (triples > 1) seconds.insert(seconds.end(), TripleSize, group);
        if (triples > 2) rest.insert(rest.end(), TripleSize * (triples - 2), group);
    }
    VFramework::Core::SeededRandom random(seed);
    // The piles are emptied one after another, so ids mix only within their own pile. All draws
    // come from one seeded generator: the same table and seed repeat the same order.
    for (IntList* pile : {&rest, &firsts, &seconds}) {
        while (!pile->empty()) ids.push_back(TakeAt(*pile, random.Next(static_cast<int>(pile->size()))));
    }
    return ids;
}

// Works from the highest layer down, and the stable sort keeps board order within a layer. Groups
// run in threes and then start over: with `number` 2, places 0 to 2 get group 1, 3 to 5 group 2
// and 6 to 8 group 1 again. A `number` below 1 is treated as 1 to avoid a modulo by zero.
void BalloonGameMapHelper::SetIds(const BalloonList& layers, int number, int mixRate, int seed) {
    BalloonList walk = layers;
    std::ranges::stable_sort(walk, std::greater(), [](const Ref<Balloon>& balloon) { return balloon->Z; });

    IntList groups, layerSizes;
    for (int i = 0; i < std::ssize(walk); ++i) {
        groups.push_back(1 + i / TripleSize % std::max(number, 1));
        if (i == 0 || walk[i]->Z != walk[i - 1]->Z) layerSizes.push_back(0);
        ++layerSizes.back();
    }
    groups = MixIds1(std::move(groups), layerSizes, mixRate, seed);
    for (size_t i = 0; i < walk.size(); ++i) walk[i]->GroupId = groups[i];
}

// Shuffles only inside consecutive windows, so the ids keep their counts and move a limited way.
// Three layers of 8 at a mixRate of 25 give windows of 6, 10 and the remaining 8; the second
// covers the last 2 places of the first layer and all 8 of the next. At 0 each layer is shuffled
// by itself.
IntList BalloonGameMapHelper::MixIds1(IntList groups, const IntList& layerSizes, int mixRate, int seed) {
    IntList mixed;
    const auto shuffleNext = [&](int count) {
        IntList window = TakeFirst(groups, count);
        UExtentions::Shuffle(window, seed);
        mixed.insert(mixed.end(), window.begin(), window.end());
    };
    // The windows straddle the layers, which is what lets a triple spill into the next one.
    const float rate = mixRate / 100.f;
    for (size_t layer = 0; layer < layerSizes.size(); ++layer) {
        const int size = layerSizes[layer];
        shuffleNext(layer == 0 ? CeilToInt((1 - rate) * size) : size + FloorToInt(rate * size));
    }
    // Takes what the windows left over: a single layer of 8 at 25 percent has a window of 6, and
    // its last 2 ids come through here.
    shuffleNext(static_cast<int>(groups.size()));
    return mixed;
}

}  // namespace HotFix
