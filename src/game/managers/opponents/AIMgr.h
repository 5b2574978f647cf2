/// Makes and keeps the simulated opponents of the competitive events. An opponent's score is a fixed curve through its
/// active hours plus the points pushed onto it after the player's wins, so nothing has to run while the game is closed.
/// It reads no clock: callers pass the hours since their own start.
#pragma once

#include "game/managers/BaseMgr.h"

namespace HotFix {

class AIMgr : public BaseMgr {
public:
    /// The names key the saved groups.
    NESTED_ENUM(GroupType, Test, Bronze, Silver, Gold, Epic, Legend, Aircraft, Firework, BalloonChallenge, Charts);

    /// One opponent at one moment.
    struct PlayerAIInfo {
        int64_t Id = 0;
        std::string Name;
        float Score = 0;  // on its curve
        float MaxScore = 0;
        float ExtScore = 0;  // pushed onto it

        float CurScore() const { return Score + ExtScore; }
    };

    void SetUp() override {}
    void Destroy() override {}

    /// Replaces the group by at most `boltNum` new opponents, active over `activityTime` hours.
    void CreateAIGroup(GroupType type, int activityTime, int boltNum);
    /// The same at one opponent a frame, for the charts only. The group exists once the task is done.
    Task<> CreateAIGroupAsync(GroupType type, int activityTime, int boltNum);
    void RemoveAIGroup(GroupType groupName);
    static bool ExistAIGroup(GroupType type);
    /// Gives the charts' opponents a new week under their old names. Does not save.
    void ResetAIGroup(GroupType groupType, int activeTime);

    /// The group in its order of creation after `time` hours; empty when it does not exist.
    std::vector<PlayerAIInfo> GetAIInfo(GroupType groupType, float time, bool exceptZero = false) const;

    /// The share `numPercent` of the group, drawn at random, gains `min` to `max` points each.
    void RandomAddScore(GroupType groupType, float numPercent, int min, int max);
    void AddScoreByIndex(GroupType groupType, int index, int score);

    /// Ascending active hours, `botActiveHour` = [fewest, most] of them a day.
    static FloatList GetActivityTimePoints(int activityTotalTime, const IntList& botActiveHour);
    // A maximum score for an opponent of row `type` of the count table, in a league and in the charts.
    static float GetRankScoreMaxScore(GroupType groupType, int type);
    static float GetChartsMaxScore(GroupType groupType, int type);

private:
    Task<> SaveLateInFrame();

    bool _isSaveDue = false;
};

}  // namespace HotFix
