/*
 * Holds the steps that special effects share: claiming victims, fetching a hidden effect, and
 * bursting a victim while keeping board and bar consistent. Claim has to precede any wait, and
 * Burst follows as the effect reaches a balloon.
 */
#include "game/screens/level/BalloonEffect.h"

#include "game/player/Utils.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/SlotRow.h"

namespace HotFix {

// The positions match the victims index for index.
std::vector<Vec3> BalloonEffect::Claim(const BalloonList& victims) {
    std::vector<Vec3> positions;
    for (const auto& victim : victims) {
        victim->SetBalloonStatus(BalloonStatus::WaitDelete);
        positions.push_back(victim->ViewPosition());
    }
    return positions;
}

void BalloonEffect::Burst(const Ref<Balloon>& victim, Blast blast) const {
    if (const auto partner = victim->BindVineBalloon()) partner->EliminateVinBalloon();
    victim->ShowEffect(blast.effect, blast.hideOffset, blast.scale, true, blast.preHideTime);
    Control().RemoveBalloonFromLayer(victim);
    // A balloon from the board leaves no gap in the bar, so the closing up and the warning check
    // below are skipped.
    if (victim->TargetIndex == Balloon::NoSlot) return;

    victim->SetBalloonSlotIndex(Balloon::NoSlot);
    Window().Bar().MoveToSlots();
    Window().Slots().CheckSlotWarning();
}

Vec3 BalloonEffect::SlotPointOf(const Ref<Balloon>& balloon) const {
    const BalloonList bar = Control().Slots.All();
    return Window().Slots().GetToPosition(static_cast<int>(std::ranges::find(bar, balloon) - bar.begin()));
}

Task<Ref<Node>> BalloonEffect::TakeEffectAt(std::string path, Vec3 position, float scale) const {
    const Ref<Node> effect = co_await Play().TakeEffect(std::move(path));
    if (!effect) co_return nullptr;
    // Hidden until the caller shows it, so it is not seen at its previous place or size.
    effect->SetActive(false);
    effect->SetPosition(position);
    effect->SetLocalScale(scale);
    co_return effect;
}

void BalloonEffect::Vibrate() {
    Utils::Vibrate(Haptic::LightImpact);
}

}  // namespace HotFix
