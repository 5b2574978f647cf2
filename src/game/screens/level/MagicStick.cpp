/*
 * Changes the kind of chosen balloons one trail at a time, and finds a substitute for a target
 * that is lost on the way. Cast picks the targets and starts a SendTrail for each without waiting
 * for it; each trail ends in Enchant, which calls Change or ChangeAnother. The casts share
 * _pending, the targets still to be changed, so that a substitute is never one that a trail is
 * heading for.
 */
#include "game/screens/level/MagicStick.h"

#include "game/level/board/Draws.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/LevelCombo.h"

namespace HotFix {

// The kind is compared as well, since another cast may have changed the balloon in the meantime.
bool MagicStick::Target::IsThere() const {
    return (balloon->Status == BalloonStatus::Alive || balloon->Status == BalloonStatus::Slot) &&
           balloon->BalloonID() == kind;
}

Task<> MagicStick::Cast(Ref<Balloon> caster, int groups, int newId) {
    if (groups == 0 || newId == 0) co_return;
    co_await Within(Play().Token());
    const auto balloons = Control().GetNormalBalloons(groups, {newId});
    if (!balloons) co_return;
    std::vector<Target> targets;
    for (const auto& balloon : *balloons) targets.push_back({balloon, balloon->BalloonID()});
    // Entered before the first wait, so a trail of another cast cannot take one of these as its
    // substitute.
    _pending.insert(_pending.end(), targets.begin(), targets.end());

    const Vec3 source = caster->ViewPosition();  // its view is recycled before the last trail leaves
    Window().Combo().PauseComboAni();
    Control().ChangeGameStatus(GameStatus::Waiting);
    caster->ShowEffect("eff_balloon_magicstick", 1, 1, false, 0);
    SoundExtend::PlaySound(SoundId::MagicStick);
    co_await Delay(100ms);

    for (const Target& target : targets) {
        SendTrail(source, target, newId);
        co_await Delay(50ms);
    }
    // Six targets take 0.3 s to send and 1.2 s more here. With three, play resumes after 0.75 s,
    // before the last trail has landed, so taps can still take a target.
    co_await Delay(0.2f * static_cast<float>(targets.size()));
    Control().ChangeGameStatus(GameStatus::Playing);
    if (!Window().IsPaused()) Window().Combo().ResumeComboAni();
}

Task<> MagicStick::SendTrail(Vec3 from, Target target, int newId) {
    co_await Within(Play().Token());
    target.balloon->SetOutline(true);
    const Ref<Node> trail = co_await TakeEffectAt("Effect/eff_balloon_magicstick_trail.prefab", from, 2);
    if (trail) {
        trail->SetActive(true);
        // The goal is fixed at the start, so the trail does not chase a balloon that moves.
        // Without a view it stays where it is for the same time.
        co_await Play().Own(trail->MoveTo(target.balloon->View() ? target.balloon->ViewPosition() : from, 800ms));
    }
    target.balloon->SetOutline(false);
    // Runs even when the trail effect could not be loaded, as the kinds only add up if every
    // target is dealt with.
    co_await Enchant(target, newId);
    Play().PutAway(trail);
}

Task<> MagicStick::Enchant(Target target, int newId) {
    co_await Within(Play().Token());
    if (target.IsThere()) {
        target.balloon->ShowEffect("eff_balloon_magicstick_hit", 0.2f, 1, false, 0);
        target.balloon->ScaleView(0, 150ms).SetEase(Ease::Linear);
        Vibrate();
        co_await Delay(160ms);
        // Needed even if the balloon was tapped while shrinking, or its view would stay at size 0.
        Regrow(target.balloon);
    }
    // Takes out one entry, so a claim by another cast on the same balloon stays. The target is
    // then checked again, because it may have gone during the 160 ms.
    RemoveFirst(_pending, target);
    target.IsThere() ? Change(target.balloon, newId) : ChangeAnother(target.kind, newId);
}

// Looks on the board, then in the bar, and last among the kinds still packed in gifts, where
// swapping the number is enough. If a target of kind 5 was popped, another 5 changes, so three of
// kind 5 still become three of the new kind.
void MagicStick::ChangeAnother(int kind, int newId) {
    for (const BalloonList& balloons : {Control().Layers, Control().Slots.All()}) {
        for (const auto& balloon : balloons) {
            const Target other{balloon, kind};
            if (!other.IsThere() || std::ranges::count(_pending, other) != 0) continue;
            balloon->ShowEffect("eff_balloon_magicstick_hit", 0.2f, 1, false, 0);
            return Change(balloon, newId);
        }
    }
    for (const auto& gift : Control().Layers) {
        if (gift->GiftBalloons && RemoveFirst(*gift->GiftBalloons, kind)) return gift->GiftBalloons->push_back(newId);
    }
}

void MagicStick::Change(const Ref<Balloon>& balloon, int newId) const {
    const bool isInBar = IsInBar(balloon);
    // Leaves the bar before its kind changes and enters again afterwards, so the bar never holds
    // it under a kind it was not added with.
    if (isInBar) Control().RemoveBalloonFromSlots(balloon);
    balloon->ReplaceBalloon(newId);
    const BalloonStatus status = balloon->Status;
    balloon->ShowBalloon();
    balloon->SetBalloonStatus(status);  // showing makes any balloon Alive
    if (!isInBar) return;

    Control().AddBalloonToSlots(balloon);
    balloon->SetSelfRotateState(true);
    // The new kind may complete a triple in the bar without any tap, so it is looked for here.
    if (!Control().SelectDeleteBalloons(balloon).empty()) Window().Bar().Delete(balloon);
    Window().Bar().MoveToSlots();
}

bool MagicStick::IsInBar(const Ref<Balloon>& balloon) const {
    return std::ranges::count(Control().Slots.All(), balloon) != 0;
}

void MagicStick::Regrow(const Ref<Balloon>& balloon) const {
    if (balloon->Status == BalloonStatus::Delete) return;
    balloon->ScaleView(IsInBar(balloon) ? Balloon::BarViewScale : 1, 200ms).SetEase(Ease::Linear);
}

}  // namespace HotFix
