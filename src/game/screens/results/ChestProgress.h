/// How far the player has come towards a chest, and the bar that shows it.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

struct ChestProgress {
    /// The goal of a chest that the tables lack.
    static constexpr int kUnreachable = std::numeric_limits<int>::max();

    int Count = 0;
    int Goal = kUnreachable;

    bool IsFull() const { return Count >= Goal; }
    int Missing() const { return Goal - Count; }

    /// `bar` has the children "<name>Slider" and "<name>ProgressTxt". It fills at once unless given a time.
    void ShowOn(const Ref<Node>& bar, const std::string& name, Seconds fillTime = 0s) const;
};

}  // namespace HotFix
