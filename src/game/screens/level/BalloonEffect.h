/// The base of the parts that play special effects, with what they all do to balloons. An effect claims its victims
/// when it starts, so that no tap, triple or other effect takes them, and destroys each as it reaches it.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class BalloonEffect : public LevelPart {
public:
    using LevelPart::LevelPart;

protected:
    /// What is seen where a victim was. The times are those of Balloon::ShowEffect.
    struct Blast {
        const char* effect = "eff_balloon_broken";
        float hideOffset = 0;
        float scale = 1;
        float preHideTime = 0;
    };

    /// Answers where the victims are now, which is where their stars will start.
    static std::vector<Vec3> Claim(const BalloonList& victims);
    /// Takes a victim off the board or out of the bar, and frees its vine partner.
    void Burst(const Ref<Balloon>& victim, Blast blast) const;

    /// The slot that a bar balloon counts as, with the popping ones before it.
    Vec3 SlotPointOf(const Ref<Balloon>& balloon) const;
    /// A pooled effect that is placed in the scene but still hidden; empty when its template is missing.
    Task<Ref<Node>> TakeEffectAt(std::string path, Vec3 position, float scale) const;
    static void Vibrate();
};

}  // namespace HotFix
