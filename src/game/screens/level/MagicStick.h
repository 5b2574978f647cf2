/// The magic stick sends trails to whole triples and turns them into one other kind. Its targets stay the player's to
/// tap meanwhile, so when one is gone by the time its trail lands, another balloon of its kind changes in its place and
/// every kind still comes to whole triples.
#pragma once

#include "game/screens/level/BalloonEffect.h"

namespace HotFix {

class MagicStick : public BalloonEffect {
public:
    using BalloonEffect::BalloonEffect;

    void BeginPlay() { _pending.clear(); }
    /// From the popped balloon `caster` at `groups` triples.
    Task<> Cast(Ref<Balloon> caster, int groups, int newId);

private:
    struct Target {
        Ref<Balloon> balloon;
        int kind;  // as it was when it was chosen

        bool IsThere() const;
        bool operator==(const Target&) const = default;
    };

    Task<> SendTrail(Vec3 from, Target target, int newId);
    Task<> Enchant(Target target, int newId);
    void ChangeAnother(int kind, int newId);
    void Change(const Ref<Balloon>& balloon, int newId) const;
    bool IsInBar(const Ref<Balloon>& balloon) const;
    void Regrow(const Ref<Balloon>& balloon) const;

    std::vector<Target> _pending;  // of every cast under way
};

}  // namespace HotFix
