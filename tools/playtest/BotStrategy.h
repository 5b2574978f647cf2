/// Decides a level's moves from what a player knows: the balloons in sight, the bar, and what was seen before the board
/// was turned. It knows nothing of the game's classes, so it can play a model of a level as well as the real one.
#pragma once

#include <map>
#include <optional>
#include <vector>

namespace Playtest {

/// A balloon that a tap would take now.
struct SeenBalloon {
    int id = 0;
    int kind = 0;          ///< 0 under a question mark
    int partnerKind = -1;  ///< of the balloon that its vine would pull along; -1 without a vine
    bool isGift = false;
};

struct Sight {
    std::vector<SeenBalloon> balloons;
    std::vector<int> bar;      ///< the kinds that occupy a slot
    std::vector<int> onBoard;  ///< the ids that are left, since nobody misses a balloon bursting
};

class BotStrategy {
public:
    enum class Goal { Win, Lose };

    struct Move {
        enum class Kind { Tap, Turn, Wait };

        Kind kind = Kind::Wait;
        int id = 0;               ///< the balloon to tap
        float right = 0, up = 0;  ///< the degrees to turn by
    };

    explicit BotStrategy(Goal goal) : _goal(goal) {}

    Move Decide(const Sight& sight);

private:
    void Remember(const Sight& sight);
    int Known(int kind) const;
    std::optional<int> FindTriple(const Sight& sight, bool fromMemory) const;
    std::optional<int> FindGamble(const Sight& sight) const;
    std::optional<int> FindBlunder(const Sight& sight) const;
    Move Tap(int id);
    Move Turn();

    Goal _goal;
    std::map<int, int> _kindOfSeen;
    int _turnsSinceTap = 0;
    size_t _turnCount = 0;
};

}  // namespace Playtest
