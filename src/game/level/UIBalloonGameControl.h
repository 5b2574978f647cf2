/// The rules of one running level: the board, the bar of seven slots, the clock, and winning and losing. It shows
/// nothing and waits for nothing; the level window drives it and reuses it for every play. Whatever it does, each
/// kind's balloons on the board, in the bar and inside gifts come to whole triples.
#pragma once

#include "game/contracts/GlobalEvent.h"
#include "game/contracts/Revive.h"
#include "game/level/board/BalloonGroups.h"
#include "game/level/records/BalloonTrackData.h"
#include "game/level/records/LevelArchiveData.h"
#include "game/level/records/LevelConfig.h"
#include "game/level/records/LevelConfigData.h"

namespace HotFix {

/// The clock runs only while Playing. Fail lasts until a revive, and Revive while its animation plays.
ENUM(GameStatus, Waiting, Playing, Finish, Fail, Revive);

class UIBalloonGameControl : public Object {
public:
    using GameStatus = HotFix::GameStatus;
    using LevelType = HotFix::LevelType;
    using GameStatisticsData = HotFix::GameStatisticsData;

    static constexpr int SlotCount = 7;
    static constexpr auto GameVictory = GlobalEvent::GameVictory;
    static constexpr auto GameFail = GlobalEvent::GameFail;
    static constexpr auto DeleteTile = GlobalEvent::DeleteTile;

    // What is played.
    int Level = 0;
    LevelType Type = LevelType::Main;
    LevelConfigData LevelConfig;
    HotFix::LevelConfig ShapeConfig;
    std::string ShapeConfigId;
    int MaxX = 0, MaxY = 0, MaxZ = 0;  // columns, rows and layers of the shape in use
    int ShiftShaperType = 0;           // how holes are filled; 0: not at all
    ShapeChanges DictShapeLevel;       // those still to come
    int TotalBalloons = 0;             // as dealt
    int ActivityBalloonId = 0;         // the kind that the joined balloon pass collects, or 0
    bool IsArchiveLevelData = false;   // the play was resumed from a save

    // How it stands.
    GameStatus Status = GameStatus::Waiting;
    BalloonList Layers;   // the board
    BalloonGroups Slots;  // the bar, by kind, from left to right
    bool IsChangeBalloonShape = false;
    int DeleteBalloonCount = 0;
    int ReviveCount = 0, VideoReviveCount = 0;
    int FreezeTime = 0;  // seconds of the running freeze
    float HistoryZ1 = 0, LevelZ1 = 0;
    BalloonTrackData TrackData;

    // Kept by the window.
    float Time = 0;      // seconds of the level's time that are used up
    float CostTime = 0;  // seconds played, frozen or not
    float FreezePassedTime = 0;
    int StarNum = 0;
    int Combo = 0;
    int WinningSteakExtraTime = 0;
    bool HasGuideLevel = false;

    // ---- The course of a play (UIBalloonGameControl.cpp)

    /// Resumes the level's save or deals it anew, and leaves it Waiting. Throws when the level has no table row.
    void StartGame(int level, LevelType type);
    /// The table row of a level. Main levels beyond the table replay a range of it.
    static int AdjustLevel(int level, LevelType type);
    /// Does nothing once the play is won or lost.
    void ChangeGameStatus(GameStatus status);
    bool IsDecided() const { return Status == GameStatus::Finish || Status == GameStatus::Fail; }
    /// Loses the play if the bar is full.
    bool FailGame();
    bool IsFinish() const;
    /// Wins the play if the board and the bar are empty; true at most once a play.
    bool PassLevel();
    /// Recycles every balloon. Until the next StartGame nothing is won and nothing is saved.
    void QuitLevel(bool needClearArchive);
    /// Where a balloon's cell lies under the board's anchor root.
    Vec3 GetLocalPosition(const Balloon& balloon) const;

    /// Whole seconds left.
    int GetEndTime() const;
    void AddTime(int seconds);
    void AddFreezeTime(int seconds);
    void EndTimeFreeze();

    // ---- The bar (.Bar.cpp)

    void AddBalloonToSlots(Ref<Balloon> balloon);
    /// The triple of this balloon's kind that can pop now; empty while it is incomplete, moving or popping already.
    BalloonList SelectDeleteBalloons(const Ref<Balloon>& balloon) const;
    /// Takes a popped triple of kind `id` out of the bar.
    void Delete(int id, BalloonList balloons);
    void RemoveBalloonFromSlots(const Ref<Balloon>& balloon) { Slots.Remove(balloon); }
    void RemoveBalloonInSlots(BalloonList balloons);
    /// Takes a balloon that an effect destroyed off the board or out of the bar.
    void RemoveBalloonFromLayer(Ref<Balloon> balloon);
    void StatisticsDeleteBalloon(const Ref<Balloon>& balloon);
    /// Occupied slots; a complete triple occupies none.
    int GetSlotCount() const;
    int GetLastSlot() const { return SlotCount - GetSlotCount(); }
    bool IsFullBySlot() const { return GetSlotCount() >= SlotCount; }
    Ref<Balloon> GetFirstSlotBalloon() const;

    // ---- Boosters, revives and other aids (.UseItem.cpp). An aid that refuses answers false or an empty list.

    /// The board balloons that the hint booster takes into the bar.
    BalloonList UseHint() const;
    /// The board balloons to outline for an idle player.
    BalloonList GetHintBalloons() const;
    /// The first `count` board balloons of a kind, whether or not they can be tapped.
    BalloonList GetBalloonsById(int id, int count) const;
    /// Undo: the leftmost `count` balloons of the bar that are not popping go back to the board.
    BalloonList UseBack(int count);
    /// The same in any status, for the revive after a time-out with a full bar.
    BalloonList ReturnToBoard(int count);
    /// Shuffle: deals the board's kinds, question marks, vines and ice anew.
    bool UseRefresh();
    void UseItem(ItemID id, int number, ItemPlacement placement);
    bool UseRevive(Constant::ReviveType reviveType);
    bool UseTimeRevive(Constant::ReviveType reviveType, int addTime);
    void RemoveBalloonFromSlotByRevive(Ref<Balloon> balloon);
    ReviveShowData BuildReviveShowData(ReviveType type, AdPlacement placement) const;
    bool CanAutoComplete() const;
    void RemoveBalloonByAutoComplete(Ref<Balloon> balloon);
    bool CheckLevelGroupValid() const;
    /// For the developer panel: pops everything.
    bool GmDeleteAllBalloons();

    // ---- What special balloons work on (.Effects.cpp). Mark the balloons that an effect will destroy WaitDelete at
    // once: then no triple, shuffle or other effect takes them in the meantime.

    /// Three special or question balloons of one kind, for the magnet; or empty.
    BalloonList GetOneGroupSpecialBalloons() const;
    /// A triple of a plain kind, completed from the bar where the board has too few; or empty.
    BalloonList GetOneGroupNormalBalloons() const;
    /// Triples of plain, free board balloons, for the magic stick. Nothing when there is not one candidate.
    std::optional<BalloonList> GetNormalBalloons(int groupCount, const IntList& unIncludeBalloons) const;
    /// Triples from the board and the bar, for rockets. Nothing when there is not one candidate.
    std::optional<BalloonList> GetAnyBalloons(int groupCount, int balloonId) const;
    /// Puts a gift's balloons on free cells near the middle of the board.
    BalloonList CreateGiftBalloons(const IntList& kinds);
    /// The iced balloon that a tap on this one thaws, if any.
    Ref<Balloon> FindNearestIceBalloon(const Ref<Balloon>& srcBalloon) const;

    // ---- Shape changes (.Shape.cpp)

    /// Sets IsChangeBalloonShape when the balloons left are as many as a change waits for.
    void CheckTotalBalloon();
    /// Gives every balloon a place in the new shape, and moves its anchor there.
    void DoParseNewShape();

    // ---- Fitting levels to the player (.Difficulty.cpp)

    bool IsOpenDynamicDifficulty() const;
    void AddDynamicDifficulty();
    void SubDynamicDifficult();

    // ---- The saved play (.Archive.cpp)

    void WriteArchiveLevelData(bool isClear);

private:
    void ResetPlay(int level, LevelType type);
    void LoadLevelConfig();
    void RecordWin();

    /// The group's balloons that are in no complete triple and that no effect has claimed.
    BalloonList LooseInBar(int kind) const;
    BalloonList ForeachSlotBalloon() const;
    BalloonList GetBalloonInSlots(int count) const;
    void Revive(Constant::ReviveType reviveType);

    // .Deal.cpp
    void LoadUnlockTypeConfig();
    IntList GetBalloonTypes(int level) const;
    void LoadLevelData();
    void SetIds();
    GroupTable FixIds() const;
    int GetTileType(int group) const;

    // .FunctionBalloon.cpp
    void AssignmentFunctionBalloon();
    void FillFunctionGroupBalloon(int group, int newBalloonID);
    void FillSpecialTriple(int specialId);
    void FillGifts(int count, const TBalloonType& gift);
    IntList PackGift(int size, const IntList& newKinds, IntList& candidates);
    IntList GetCanUseConfigIdList(int count) const;
    void ListOutsideBalloons();
    void ParseQuestionBalloon(int count);
    void ParseVineBalloon(int group);
    void BindFirstVinePair(BalloonList& row) const;
    void ParseIceBalloon(const IntList& iceList);
    void ParseActivityBalloons(int balloonId, int group);

    std::optional<glm::ivec3> FindValidPos(int step) const;
    bool IsCross(int x, int y, int z) const;

    void LoadLevelShapeConfig(const std::string& shapeId);
    void SwitchToShape(const std::string& shapeId);
    void RegisterShapeChanges();
    void AdjustLevelTime();
    int CountKindsToDeal() const;
    bool ReadArchiveLevelData();
    void RestoreBoard(const std::vector<LevelBalloonGrid>& grids);

    bool _isRunning = false;                  // between StartGame and QuitLevel
    OrderedMap<int, IntList> _unlockConfigs;  // kinds by the level that unlocks them
    IntList _types;                           // the kind of each group
    IntList _allTypes;                        // with those that gifts bring
    BalloonGroups _dictNormalGroupBalloons;   // what the placement of special balloons may still use
    BalloonList _listOutSideBalloons;         // the board balloons that can carry ice or a vine
    std::map<int, int> _statisticsBalloons;
    int _newShapeBalloonCount = 0;
};

}  // namespace HotFix
