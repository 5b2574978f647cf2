/// Darts and rockets: they fly to whole triples and burst them. A salvo keeps the play Waiting until its last one has
/// arrived, counts as one triple for the combo, and may win the level.
#pragma once

#include "game/screens/level/BalloonEffect.h"

namespace HotFix {

class Projectiles : public BalloonEffect {
public:
    using BalloonEffect::BalloonEffect;

    /// One dart from the slot of each of these bar balloons.
    Task<> ThrowDarts(BalloonList throwers);
    /// Rockets at `group` triples of any kind but `balloonId`.
    Task<> PlayRocketEliminateBalloons(Vec3 startPos, int balloonId, int group);

private:
    Task<> ThrowDart(Vec3 from, Ref<Balloon> target);
    Task<> FireRocket(Vec3 from, Ref<Balloon> target, Seconds delay);
    Task<> PlayRocketMove2(Ref<Node> rocket, Ref<Balloon> target, Seconds delay);
    void PointAt(const Ref<Node>& projectile, Vec3 aim) const;
};

}  // namespace HotFix
