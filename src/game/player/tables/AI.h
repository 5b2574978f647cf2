/// The saved simulated opponents and the groups in which the events meet them.
#pragma once

#include "game/player/tables/PlayerTable.h"

namespace HotFix {

struct AIGroup {
    RECORD(AIGroup);
    FIELD(std::string, Name);
    FIELD(std::vector<std::int64_t>, Ais);  // tokens
};

struct PlayerAI {
    RECORD(PlayerAI);
    FIELD(std::int64_t, Token);
    FIELD(std::string, Name);
    FIELD(int, BlotType);                      // the tier that it was made from
    FIELD(std::vector<float>, ActTimePoints);  // its active hours, from the event's start
    FIELD(float, MaxScore);
    FIELD(int, ExtScore);
};

struct AI : PlayerTable {
    StoredMap<std::string, AIGroup> GroupData{this, "groupData"};
    StoredMap<std::int64_t, PlayerAI> AiData{this, "aiData"};

    /// Changes memory only: opponents come in batches, which end with one SaveAiData.
    void SetAiData(std::int64_t token, PlayerAI opponent) { AiData.Edit()[token] = std::move(opponent); }
    void SaveAiData() { AiData.Save(); }
};

}  // namespace HotFix
