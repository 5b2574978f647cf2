/// The ways balloons move other than into the bar: closing the gaps that pops leave, regrouping into a new shape,
/// flying back from the bar, and flying in again after a shuffle.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class BoardMoves : public LevelPart {
public:
    using LevelPart::LevelPart;

    void InitShiftShapeAction() { _delBalloons.clear(); }
    /// Notes the hole that a destroyed balloon leaves, on levels that close their gaps.
    void DeleteBalloon(const Ref<Balloon>& balloon);
    /// Closes the holes noted so far, one balloon after the other.
    Task<> DoShiftShapeAction();
    /// Regroups the board if the rules have a change of shape due.
    Task<> DoChangeShape();

    /// Flies a balloon that the rules have taken out of the bar back to its anchor.
    void DoBackMove(const Ref<Balloon>& balloon);
    /// The wind that blows a full bar empty after a revive.
    Task<> ShowReviveAnimation();
    /// After a shuffle: dresses the board anew, flies it in and sets Playing.
    Task<> DoRefreshAni();

private:
    Ref<Balloon> FindFiller(const Ref<Balloon>& hole) const;
    void BlowBack();
    void RefreshTilesImage() const;

    BalloonList _delBalloons;
    float _sinceLastGust = 0;
};

}  // namespace HotFix
