// Placing special balloons, gifts, question marks, vines, ice and event balloons on a dealt board. A step that runs
// out of kinds or places simply ends.
#include "game/level/UIBalloonGameControl.h"
#include "core/Logger.h"
#include "game/config/ConfigMgr.h"
#include "game/level/board/Draws.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {
namespace {

using Shell::UExtentions;

// Two balloons must be closer than this, measured between local positions, for a vine to join
// them.
constexpr float VineReach = 1.5f;

}  // namespace

// The steps share _dictNormalGroupBalloons. Special balloons and gifts go first and take their
// balloons out of it, so question marks fall on what remains. Outside balloons are listed after
// the gifts, which the list leaves out, and vines and ice then draw from that list. The event
// comes last because it regroups the board by its kinds at that point.
void UIBalloonGameControl::AssignmentFunctionBalloon() {
    _dictNormalGroupBalloons.Clear();
    // Holds the kinds in play, and gifts add theirs to it, so that later gifts can bring different
    // ones.
    if (_allTypes.empty()) _allTypes = _types;
    for (const auto& balloon : Layers) {
        balloon->InitBalloonType(GetTileType(balloon->GroupId));
        // Grouping goes by the balloon's kind, so the kind must be set on the line before.
        _dictNormalGroupBalloons.Add(balloon);
    }
    // Each row holds the balloon id first and the number of groups second.
    for (const IntList& row : LevelConfig.SpecialGroup) FillFunctionGroupBalloon(row.at(1), row.at(0));

    ListOutsideBalloons();
    ParseQuestionBalloon(LevelConfig.QuestionCount);
    ParseVineBalloon(LevelConfig.VineCount);
    // One entry for each balloon to freeze. A negative count becomes zero, since a negative length
    // would turn into a huge one.
    ParseIceBalloon(IntList(std::max(LevelConfig.IceCount, 0), Balloon::FullIce));
    if (ActivityBalloonId != 0) {
        ParseActivityBalloons(ActivityBalloonId,
                              UExtentions::RandomOne(Config().cfgTActivityConstant.CollectBalloonGroupInGame));
    }
}

// For gifts the number means single balloons, and for other special kinds it means triples. Zeros
// and functions that are neither are passed over.
void UIBalloonGameControl::FillFunctionGroupBalloon(int group, int newBalloonID) {
    if (group == 0 || newBalloonID == 0) return;
    const TBalloonType* row = Config().cfgTBalloonType.Find(newBalloonID);
    if (!row) return Logger::LogMagenta(Format("功能气球id:{0}找不到配置文件，生成失败", newBalloonID));

    const auto function = static_cast<BalloonFunctionType>(row->FunctionType);
    if (function == BalloonFunctionType::Gift) return FillGifts(group, *row);
    if (!IsSpecial(function)) return;
    // Counts attempts, not successes: a draw that hits a kind with fewer than three balloons
    // places nothing.
    for (int i = 0; i < group && !_dictNormalGroupBalloons.Empty(); ++i) FillSpecialTriple(newBalloonID);
}

// Converts three balloons of a single kind, so the old kind stays divisible by three and the new
// one gains a whole triple. Converted balloons leave the plain groups and cannot be chosen twice.
void UIBalloonGameControl::FillSpecialTriple(int specialId) {
    const int kind = UExtentions::RandomOne(_dictNormalGroupBalloons.Keys());
    BalloonList& balloons = *_dictNormalGroupBalloons.Find(kind);
    if (std::ssize(balloons) < TripleSize) return;
    for (int i = 0; i < TripleSize; ++i) TakeRandom(balloons)->ReplaceBalloon(specialId);
    // A group of 6 stays for another draw, while one of 3 is now empty and goes.
    if (std::ssize(balloons) < TripleSize) _dictNormalGroupBalloons.RemoveGroup(kind);
}

// The first parameter is the size of a gift and the second how many new kinds it brings. Each gift
// uses up a board kind from candidates, and PackGift uses up more, so gifts do not share a kind.
void UIBalloonGameControl::FillGifts(int count, const TBalloonType& gift) {
    if (gift.FunctionParam.size() != 2) {
        return Logger::LogError(Format("礼盒气球id:{0} 参数长度不为2，生成失败", gift.ID));
    }
    IntList candidates = _dictNormalGroupBalloons.Keys();
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const int kind = TakeRandom(candidates);
        BalloonList& balloons = *_dictNormalGroupBalloons.Find(kind);
        const IntList newKinds = GetCanUseConfigIdList(gift.FunctionParam[1]);
        // The attempt is spent even so, and the chosen kind is not tried again.
        if (balloons.empty() || newKinds.empty()) continue;

        const Ref<Balloon> carrier = TakeRandom(balloons);
        // Recorded before the next round, so that the next gift is not offered the same kinds.
        _allTypes.insert(_allTypes.end(), newKinds.begin(), newKinds.end());
        IntList contents = PackGift(gift.FunctionParam[0], newKinds, candidates);
        contents.push_back(kind);  // the balloon that the gift stands in for
        carrier->ReplaceBalloon(gift.ID);
        carrier->SetGiftBalloons(std::move(contents));
    }
}

/// Whole triples of the new kinds, a few of which change places with board balloons so that the gift must be opened.
IntList UIBalloonGameControl::PackGift(int size, const IntList& newKinds, IntList& candidates) {
    IntList contents;
    // Rounds the size up to whole triples: 6 gives two and 7 gives three. When there are more
    // triples than new kinds, the kinds repeat in turn, so newKinds must not be empty; FillGifts
    // checks that.
    for (int triple = 0; triple * TripleSize < size; ++triple) {
        contents.insert(contents.end(), TripleSize, newKinds[triple % newKinds.size()]);
    }
    IntList fromBoard;
    // For a size of 6 there are two swaps: two board balloons turn into new kinds and their old
    // kinds go into the gift. Each kind keeps its total over board and gift, so triples still come
    // out even.
    for (int swaps = size / TripleSize; swaps > 0 && !candidates.empty(); --swaps) {
        const int kind = UExtentions::RandomOne(candidates);
        BalloonList& balloons = *_dictNormalGroupBalloons.Find(kind);
        if (balloons.empty()) break;
        RemoveFirst(candidates, kind);
        TakeRandom(balloons)->ReplaceBalloon(TakeRandom(contents));
        // Kept apart until the end, so that a later swap cannot draw an old board kind out of the
        // contents and put it straight back.
        fromBoard.push_back(kind);
    }
    contents.insert(contents.end(), fromBoard.begin(), fromBoard.end());
    return contents;
}

// Unlocked kinds that are not yet in play. The list is empty once they all are, and FillGifts then
// skips the gift.
IntList UIBalloonGameControl::GetCanUseConfigIdList(int count) const {
    IntList kinds = GetBalloonTypes(Level);
    for (const int inPlay : _allTypes) std::erase(kinds, inPlay);
    kinds = UExtentions::Random(std::move(kinds));
    return TakeFirst(kinds, count);
}

// A snapshot, so it must be rebuilt when balloons become gifts or the board is restored. Bar moves
// and undo keep it up to date one balloon at a time.
void UIBalloonGameControl::ListOutsideBalloons() {
    _listOutSideBalloons.clear();
    std::ranges::copy_if(Layers, std::back_inserter(_listOutSideBalloons), [](const Ref<Balloon>& balloon) {
        return balloon->IsOutSideBalloon && !balloon->IsGift() && !balloon->IsDelete();
    });
}

void UIBalloonGameControl::ParseQuestionBalloon(int count) {
    IntList candidates = _dictNormalGroupBalloons.Keys();
    // Limiting attempts to the number of groups keeps candidates from running dry, as each success
    // uses up one kind. No kind gets two question marks in one call.
    for (int attempts = std::min(count, _dictNormalGroupBalloons.Count()); attempts > 0; --attempts) {
        const int kind = UExtentions::RandomOne(candidates);
        // The pick is null when gifts have emptied the group. The attempt is then spent without
        // placing anything.
        if (const auto balloon = UExtentions::RandomOne(*_dictNormalGroupBalloons.Find(kind))) {
            RemoveFirst(candidates, kind);
            balloon->ReplaceBalloon(Balloon::QuestionKind);
        }
    }
}

// Vines join two outside balloons of the same row, so the rows are keyed by Y.
void UIBalloonGameControl::ParseVineBalloon(int group) {
    BalloonGroups rows;
    for (const auto& balloon : _listOutSideBalloons) rows.Add(balloon->Y, balloon);
    while (group > 0 && !rows.Empty()) {
        const int y = UExtentions::RandomOne(rows.Keys());
        BalloonList& row = *rows.Find(y);
        if (row.size() >= 2) {
            BindFirstVinePair(row);
            // Counted even if no pair in the row was close enough, since the row then keeps its
            // size and the loop might otherwise never end.
            --group;
        }
        if (row.size() < 2) rows.RemoveGroup(y);
    }
}

// Takes the first two balloons that differ in kind and are near enough. Both leave the row, so
// neither gets a second vine. The row is unchanged if no pair fits.
void UIBalloonGameControl::BindFirstVinePair(BalloonList& row) const {
    for (int i = 0; i < std::ssize(row); ++i) {
        for (int j = i + 1; j < std::ssize(row); ++j) {
            if (row[i]->BalloonID() == row[j]->BalloonID()) continue;
            if (glm::distance(GetLocalPosition(*row[i]), GetLocalPosition(*row[j])) >= VineReach) continue;

            // The later index goes first; removing the earlier one would shift the later balloon
            // down a place.
            const Ref<Balloon> second = TakeAt(row, j);
            const Ref<Balloon> first = TakeAt(row, i);
            // The main end is the balloon on the higher layer, or the one with the smaller X on
            // the same layer. For Z 3 and 2 it is the first; for equal Z and X 10 and 20, the one
            // at 10.
            const bool firstIsMain = first->Z == second->Z ? first->X < second->X : first->Z > second->Z;
            first->SetBindVineBalloon(second, firstIsMain);
            second->SetBindVineBalloon(first, !firstIsMain);
            return;
        }
    }
}

// Each entry is the ice for one balloon, and a shuffle passes the thickness it took off. Drawing
// from a copy keeps _listOutSideBalloons whole and freezes no balloon twice.
void UIBalloonGameControl::ParseIceBalloon(const IntList& iceList) {
    BalloonList candidates = _listOutSideBalloons;
    for (const int layers : iceList) {
        if (candidates.empty()) return;
        TakeRandom(candidates)->SetIceBalloon(layers);
    }
}

/// Turns `group` triples of the commonest plain kinds into the event's kind.
void UIBalloonGameControl::ParseActivityBalloons(int balloonId, int group) {
    BalloonGroups plain;
    for (const auto& balloon : Layers) {
        if (balloon->FunctionType == BalloonFunctionType::Normal) plain.Add(balloon);
    }
    std::vector kinds(plain.begin(), plain.end());
    // The groups are copied out because they are sorted by size. Kinds of equal size keep their
    // order.
    std::ranges::stable_sort(kinds, std::greater(), [](const auto& kind) { return kind.Balloons.size(); });

    for (auto& [kind, balloons] : kinds) {
        if (group <= 0) return;
        if (balloons.size() % TripleSize != 0) continue;  // the rest of it is under a question mark or in a gift
        Logger::LogBlue(Format("activity replace, key:{0}", kind));
        // One kind may serve several triples. With 2 wanted, a kind of 9 gives 6 and ends the
        // work, while a kind of 3 gives one triple and leaves one for the next kind.
        const BalloonList taken = TakeFirst(balloons, TripleSize * group);
        for (const auto& balloon : taken) {
            Logger::LogYellow(Format("activity replace, src id{0}, target id:{1}", kind, balloonId));
            balloon->ReplaceBalloon(balloonId);
        }
        group -= static_cast<int>(taken.size()) / TripleSize;
    }
}

}  // namespace HotFix
