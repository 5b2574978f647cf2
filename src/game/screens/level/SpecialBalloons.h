/// What happens when a triple of special balloons pops or a gift is tapped. Each effect runs by itself beside further
/// taps, pops and other effects, and ends with its play.
#pragma once

#include "game/screens/level/BalloonEffect.h"

namespace HotFix {

class SpecialBalloons : public BalloonEffect {
public:
    using BalloonEffect::BalloonEffect;

    /// `balloons` is the popped triple, which must still be in the bar; a gift has none.
    void ExecFunctionBalloon(const Ref<Balloon>& balloon, const BalloonList& balloons);
    /// Shows that the balloon pass has collected this popped balloon's triple, if it has.
    Task<> CheckCollectBalloonActivity(Ref<Balloon> balloon);

private:
    void GiveCoins(int count, Vec3 slot);
    Task<> PlayGetCoinEffect(Vec3 slot, int count);
    Tween RiseFrom(const Ref<Node>& label, Vec3 slot) const;
    Task<> Strike(int groups, Blast blast, int soundId);
    void FreezeTime(int seconds) const;
    Task<> AddTime(int seconds, Vec3 slot);
    Task<> OpenGift(Ref<Balloon> gift);
    void Attract(const BalloonList& magnets) const;

    Bound<Node> _uiCoinEffect{this, "Content/uiCoinEffect"};
    std::vector<Ref<Node>> _coinEffectPool;
};

}  // namespace HotFix
