// The player's aids: hint, undo, shuffle, the two revives and auto-complete.
#include "game/level/UIBalloonGameControl.h"
#include "game/config/ConfigMgr.h"
#include "game/level/board/Draws.h"
#include "game/player/DB.h"

namespace HotFix {
namespace {

// With this many kinds in the bar a pair is completed first, and with more there is no room for a hint.
constexpr int CrowdedKinds = 4;
constexpr int TooManyKinds = 6;

// Zero for a full triple and negative beyond it: 4 balloons give -1. Callers must allow for that.
int MissingFromTriple(const BalloonGroups::Group& group) {
    return TripleSize - static_cast<int>(group.Balloons.size());
}

/// The first pair of a crowded bar, or null.
const BalloonGroups::Group* UrgentPair(const BalloonGroups& bar) {
    if (bar.Count() < CrowdedKinds || bar.Count() >= TooManyKinds) return nullptr;
    // Looks for groups that lack exactly one balloon, in bar order.
    const auto pair = std::ranges::find(bar, 1, MissingFromTriple);
    return pair == bar.end() ? nullptr : &*pair;
}

/// What a shuffle takes off the board, to deal it anew.
struct Pile {
    struct Face {
        int kind;
        std::optional<IntList> gift;
    };
    std::vector<Face> faces;
    IntList ice;
    int questions = 0;
    int vines = 0;

    // Records what the balloon carries and strips it, so it must run before a new face is set.
    void TakeFrom(Balloon& balloon) {
        // The contents of a gift travel with its kind, so a gift that moves to another cell keeps
        // what is inside.
        faces.push_back({balloon.BalloonID(), std::exchange(balloon.GiftBalloons, std::nullopt)});
        if (balloon.IsIceBalloon()) ice.push_back(balloon.IceLayer);
        questions += balloon.FunctionType == BalloonFunctionType::Question;
        // Counts only the main end, so a bound pair gives one vine. It must be read before the
        // binding is cleared on the next line.
        vines += balloon.IsVineBalloon() && balloon.IsMainVine;
        balloon.SetBindVineBalloon(nullptr, false);
        balloon.SetIceBalloon(0);
    }
};

}  // namespace

// In board order, and fewer than asked when the board runs short. A count of zero or less gives
// nothing.
BalloonList UIBalloonGameControl::GetBalloonsById(int id, int count) const {
    BalloonList found;
    for (const auto& balloon : Layers) {
        if (std::ssize(found) >= count) break;
        if (balloon->BalloonID() == id) found.push_back(balloon);
    }
    return found;
}

// Tries an urgent pair first, then whatever bar group the board can complete, and with an empty
// bar a whole triple from the board. An urgent pair decides the answer even if the board has no
// third balloon for it.
BalloonList UIBalloonGameControl::UseHint() const {
    if (Status != GameStatus::Playing || Slots.Count() == TooManyKinds) return {};
    if (const auto* pair = UrgentPair(Slots)) return GetBalloonsById(pair->Key, 1);
    if (!Slots.Empty()) return ForeachSlotBalloon();

    for (const auto& balloon : Layers) {
        if (balloon->IsGift()) continue;
        BalloonList triple = GetBalloonsById(balloon->BalloonID(), TripleSize);
        if (std::ssize(triple) == TripleSize) return triple;
    }
    return {};
}

/// The board balloons that complete the first bar group that can be completed.
BalloonList UIBalloonGameControl::ForeachSlotBalloon() const {
    for (const auto& group : Slots) {
        const int missing = MissingFromTriple(group);
        BalloonList found = GetBalloonsById(group.Key, missing);
        // A full triple still waiting to leave lacks nothing, and without the first test its empty
        // result would match and end the search.
        if (missing > 0 && std::ssize(found) == missing) return found;
    }
    return {};
}

// Looks at a single group, the urgent pair or else the first in the bar, and does not check that
// the board can complete it. The list can therefore be shorter than needed.
BalloonList UIBalloonGameControl::GetHintBalloons() const {
    if (Status != GameStatus::Playing || Slots.Count() == TooManyKinds || Layers.empty()) return {};
    if (Slots.Empty()) return GetBalloonsById(Layers.front()->BalloonID(), TripleSize);
    const auto* pair = UrgentPair(Slots);
    const auto& group = pair ? *pair : *Slots.begin();
    return GetBalloonsById(group.Key, MissingFromTriple(group));
}

BalloonList UIBalloonGameControl::UseBack(int count) {
    return Status == GameStatus::Playing ? ReturnToBoard(count) : BalloonList();
}

// Does not look at the game's status; UseBack adds that check. Saving comes last, so that the save
// has the balloons on the board and no longer in the bar.
BalloonList UIBalloonGameControl::ReturnToBoard(int count) {
    const BalloonList balloons = GetBalloonInSlots(count);
    if (balloons.empty()) return {};
    for (const auto& balloon : balloons) {
        Layers.push_back(balloon);
        if (balloon->IsOutSideBalloon) _listOutSideBalloons.push_back(balloon);
    }
    RemoveBalloonInSlots(balloons);
    WriteArchiveLevelData(false);
    return balloons;
}

// Balloons already being deleted are passed over and do not use up the count.
BalloonList UIBalloonGameControl::GetBalloonInSlots(int count) const {
    BalloonList balloons = Slots.All();
    std::erase_if(balloons, [](const Ref<Balloon>& balloon) { return balloon->IsDelete(); });
    return TakeFirst(balloons, count);
}

// Deals the same faces anew over the same cells. The whole board is stripped before the first face
// is given out, so each kind keeps its number of balloons and triples still come out even.
bool UIBalloonGameControl::UseRefresh() {
    if (Status != GameStatus::Playing) return false;

    // A balloon that an effect is about to destroy keeps its kind, or the effect would no longer take a triple.
    BalloonList board = Layers;
    std::erase_if(board, [](const Ref<Balloon>& balloon) { return balloon->IsDelete(); });
    Pile pile;
    for (const auto& balloon : board) pile.TakeFrom(*balloon);

    _dictNormalGroupBalloons.Clear();
    for (const auto& balloon : board) {
        // Each face is removed as it is drawn, and there is one for each balloon, so the pile ends
        // empty.
        Pile::Face face = TakeRandom(pile.faces);
        balloon->InitBalloonType(face.kind);
        balloon->SetGiftBalloons(std::move(face.gift));
        // Gifts stay out of the groups so that no question mark replaces one.
        if (!balloon->IsGift()) _dictNormalGroupBalloons.Add(balloon);
    }
    // Gifts have changed places, so the outside list is made again before vines and ice draw from
    // it.
    ListOutsideBalloons();
    // A single question mark is not dealt out again.
    if (pile.questions >= 2) ParseQuestionBalloon(pile.questions);
    ParseVineBalloon(pile.vines);
    ParseIceBalloon(pile.ice);
    WriteArchiveLevelData(false);
    return true;
}

void UIBalloonGameControl::UseItem(ItemID id, int number, ItemPlacement placement) {
    DB::User().UseItem(id, number, Level, placement);
    TrackData.UseItem(id, number);
}

// Works only after a failure, while UseTimeRevive accepts each status except Finish.
bool UIBalloonGameControl::UseRevive(Constant::ReviveType reviveType) {
    if (Status != GameStatus::Fail) return false;
    Revive(reviveType);
    return true;
}

bool UIBalloonGameControl::UseTimeRevive(Constant::ReviveType reviveType, int addTime) {
    if (Status == GameStatus::Finish) return false;
    Revive(reviveType);
    AddTime(addTime);
    return true;
}

void UIBalloonGameControl::Revive(Constant::ReviveType reviveType) {
    Status = GameStatus::Playing;
    // Counts all revives, those by video included, so VideoReviveCount is a part of it.
    ++ReviveCount;
    if (reviveType == Constant::ReviveType::Video) ++VideoReviveCount;
}

// Added to the board only if it really was in the bar, which prevents a second entry for the same
// balloon.
void UIBalloonGameControl::RemoveBalloonFromSlotByRevive(Ref<Balloon> balloon) {
    if (Slots.Remove(balloon)) Layers.push_back(balloon);
}

ReviveShowData UIBalloonGameControl::BuildReviveShowData(ReviveType type, AdPlacement placement) const {
    auto offer = ReviveShowData::Build(placement, ItemID::Revive, type, Level, LevelConfig.ReviveFreezeTime,
                                       ReviveCount, VideoReviveCount);
    offer.DeleteBalloonCount = DeleteBalloonCount;
    offer.LevelType = Type;
    offer.StarNum = StarNum;
    return offer;
}

// Triples on their way out are not counted among the balloons left. A gift on the board rules this
// out, since the balloons inside it are in neither count.
bool UIBalloonGameControl::CanAutoComplete() const {
    const TConstant& constants = Config().cfgTConstant;
    if (HasGuideLevel || Status != GameStatus::Playing || Level < constants.UnlockAutoCollectLevel) return false;
    return !Layers.empty() && std::ssize(Layers) + GetSlotCount() <= constants.AutoCollectLeftBalloon &&
           std::ranges::none_of(Layers, &Balloon::IsGift);
}

// Tries the board first and then the bar, and counts the balloon once. A balloon found in neither
// is not counted, so a repeated call does no harm to the totals.
void UIBalloonGameControl::RemoveBalloonByAutoComplete(Ref<Balloon> balloon) {
    BalloonList* group = Slots.Find(balloon->BalloonID());
    if (RemoveFirst(Layers, balloon) || (group && RemoveFirst(*group, balloon))) StatisticsDeleteBalloon(balloon);
}

// Adds the board to a copy of the bar and asks that each kind divide by three: 2 in the bar and 4
// on the board pass, 2 and 3 do not. Balloons still packed in gifts are not included.
bool UIBalloonGameControl::CheckLevelGroupValid() const {
    BalloonGroups kinds = Slots;
    for (const auto& balloon : Layers) kinds.Add(balloon);
    return std::ranges::all_of(kinds, [](const auto& kind) { return kind.Balloons.size() % TripleSize == 0; });
}

bool UIBalloonGameControl::GmDeleteAllBalloons() {
    if (!CheckLevelGroupValid()) return false;
    // Layers is emptied before the first DoDelete, and the bar is walked through a separate list,
    // so the loop does not depend on lists that a deletion might change.
    for (const BalloonList& balloons : {std::exchange(Layers, {}), Slots.All()}) {
        for (const auto& balloon : balloons) {
            StatisticsDeleteBalloon(balloon);
            balloon->DoDelete();
        }
    }
    Slots.Clear();
    return true;
}

}  // namespace HotFix
