/// Ids and names for the player and the simulated opponents.
#pragma once

#include <cstdint>
#include <string>

namespace HotFix {

class TokenGeneratorUtils {
public:
    /// An id taken from the local clock, greater than every earlier one of this run.
    static std::int64_t GetNewToken();
    /// An opponent may get a name from TNameList; everyone else is "Player" and five digits.
    static std::string NewPlayerName(bool isPlayer = false);
};

}  // namespace HotFix
