/// The game's central move on screen: a tapped balloon flies into the bar, and its landing pops a complete triple or
/// finds the bar full. Several pops can be under way at once.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class LevelBar : public LevelPart {
public:
    using LevelPart::LevelPart;

    void BeginPlay() { _isFirstClick = true; }

    /// A tap, by the player or on the player's behalf. A refused one has no effect.
    void OnClickBalloon(Ref<Balloon> balloon, bool isNeedCheckIceBalloon);
    /// Sends every bar balloon to its slot; those that are bound for it already are left alone.
    void MoveToSlots();
    /// A balloon has landed.
    void CheckGame(Ref<Balloon> balloon);
    /// Pops the balloon's triple if it is complete, with all that follows from a pop.
    Task<> Delete(Ref<Balloon> balloon);
    /// Shows a burst in the balloon's colour at a point over the bar.
    Task<> Burst(Ref<Balloon> balloon, Vec3 point, std::string effectPath);
    /// Offers a revive if the bar is full and at rest.
    void FailGame();
    /// A resumed bar may hold a complete triple, or be full.
    void CheckResumedBar();

private:
    bool CanCheckSettlement() const;
    void TrackFirstClick();
    void PullVinePartner(const Ref<Balloon>& balloon);
    void CheckNextTriple(int kind);
    Task<> DeleteBalloon(BalloonList triple);
    void ShowInGameAds() const;

    bool _isFirstClick = true;
};

}  // namespace HotFix
