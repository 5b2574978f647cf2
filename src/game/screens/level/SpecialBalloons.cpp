/*
 * Dispatches a popped special triple or a tapped gift by its function type and runs the effect:
 * coins, time, strikes, missiles, gifts or a magnet. The effects are tasks that nobody awaits
 * here, so several can overlap. They therefore read slot points and balloon positions before their
 * first long wait and tie their steps to the play's token. Those that remove balloons step by step
 * hold the play on Waiting, which also stops the clock, and put it back on Playing at the end.
 */
#include "game/screens/level/SpecialBalloons.h"

#include "core/Logger.h"
#include "core/resources/ResPathUtils.h"
#include "core/resources/SpriteAtlasMgr.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/LevelClock.h"
#include "game/screens/level/LevelCombo.h"
#include "game/screens/level/LevelScene.h"
#include "game/screens/level/MagicStick.h"
#include "game/screens/level/Projectiles.h"
#include "game/screens/level/SlotRow.h"
#include "shell/motion/AutoCompleteParam.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {
namespace {

using Shell::AutoCompleteParam;

constexpr float LabelRise = 250;

void ShowGain(const Ref<Node>& label, int count) {
    label->Require("uiTxtCount")->GetComponent<Text>()->SetText(Format("+{0}", count));
}

}  // namespace

void SpecialBalloons::ExecFunctionBalloon(const Ref<Balloon>& balloon, const BalloonList& balloons) {
    // The meaning of the first parameter depends on the type: a number of coins, seconds or
    // triples. The magic stick reads a second one as well.
    const int amount = balloon->FunctionParam(0);
    switch (balloon->FunctionType) {
        case BalloonFunctionType::Normal:
        case BalloonFunctionType::Question: break;
        // Index 1 is the middle balloon of the triple, so the label rises from the centre of the
        // three. A gift comes with an empty list, so at(1) may be used only inside the cases that
        // have a triple.
        case BalloonFunctionType::Coin: GiveCoins(amount, SlotPointOf(balloons.at(1))); break;
        case BalloonFunctionType::Lightning:
            Strike(amount, {"eff_lightning", 0.2f, 0.6f, AutoCompleteParam::Instance()->LightningPreHideTime},
                   SoundId::Lightning);
            break;
        case BalloonFunctionType::Laser: Strike(amount, {"eff_battery", 0.2f, 0.6f}, SoundId::Laser); break;
        case BalloonFunctionType::Dart: Window().Missiles().ThrowDarts(balloons); break;
        case BalloonFunctionType::FreezeTime: FreezeTime(amount); break;
        case BalloonFunctionType::AddTime: AddTime(amount, SlotPointOf(balloons.at(1))); break;
        case BalloonFunctionType::Gift: OpenGift(balloon); break;
        case BalloonFunctionType::MagicStick:
            Window().Magic().Cast(balloons.at(1), amount, balloon->FunctionParam(1));
            break;
        case BalloonFunctionType::Magnet: Attract(balloons); break;
        case BalloonFunctionType::Rocket:
            Window().Missiles().PlayRocketEliminateBalloons(balloons.at(1)->ViewPosition(), balloon->BalloonID(),
                                                            amount);
            break;
    }
}

Task<> SpecialBalloons::CheckCollectBalloonActivity(Ref<Balloon> balloon) {
    const int kind = balloon->BalloonID();
    if (kind != Control().ActivityBalloonId) co_return;
    co_await Within(Play().Token());
    // Taken before the waits below, because the popped balloon may have left its slot by the time
    // the label is loaded.
    const Vec3 slot = SlotPointOf(balloon);
    const Ref<Node> label =
        co_await Play().TakeEffect(ResPathUtils::GetTemplatePath("UI/Componet/uiCollectBalloonEffect"));
    if (!label) co_return;

    if (const TBalloonType* row = Config().cfgTBalloonType.Find(kind); row && !row->Icon.empty()) {
        const Ref<Sprite> icon = co_await SpriteAtlasMgr::Instance().LoadSprite(row->Icon);
        label->Require("Icon")->GetComponent<Image>()->SetSprite(icon);
    }
    ShowGain(label, TripleSize);
    // RiseFrom converts into the parent's space, so the label needs its parent before that call.
    label->SetParent(Window().Slots().Area());
    SoundExtend::PlaySound(SoundId::Collect);
    co_await RiseFrom(label, slot);
    Play().PutAway(label);
}

void SpecialBalloons::GiveCoins(int count, Vec3 slot) {
    // The coins are booked before the label is shown, so leaving the play during the animation
    // does not lose them.
    DB::User().AddItemForceRefresh(ItemID::Coin, count, Control().Level, ItemPlacement::coin_balloon);
    PlayGetCoinEffect(slot, count);
}

Task<> SpecialBalloons::PlayGetCoinEffect(Vec3 slot, int count) {
    co_await Within(Play().Token());
    // The pool grows only when every label is in the air: two coin triples popped within a second
    // need two labels, and later ones reuse them.
    if (_coinEffectPool.empty()) _coinEffectPool.push_back(_uiCoinEffect->Clone(_uiCoinEffect->Parent()));
    const Ref<Node> label = _coinEffectPool.back();
    _coinEffectPool.pop_back();
    // The label is out of the pool while it rises, so no other call can take it. The guard brings
    // it back even when the play ends in the middle of the rise, and skips a label that no longer
    // exists.
    const ScopeExit putBack({this, [this, label] {
                                 if (!label) return;
                                 label->SetActive(false);
                                 _coinEffectPool.push_back(label);
                             }});
    ShowGain(label, count);
    SoundExtend::PlaySound(SoundId::Coin);
    co_await RiseFrom(label, slot);
}

Tween SpecialBalloons::RiseFrom(const Ref<Node>& label, Vec3 slot) const {
    const Vec3 over = Window().Scene().WorldPositionToUIWorldPosition(slot);
    // The slot point goes from the scene to the interface and then into the parent's space, where
    // z is dropped so that the label lies flat in its plane. The rise is measured from the
    // anchored position, which is right only after this step.
    label->SetLocalPosition(Vec3(Vec2(label->Parent()->InverseTransformPoint(over)), 0));
    label->SetActive(true);
    return Play().Own(label->AnchorMoveYTo(label->AnchoredPosition().y + LabelRise, 1s));
}

/// Lightning and laser: whole triples go, one balloon after the other.
Task<> SpecialBalloons::Strike(int groups, Blast blast, int soundId) {
    co_await Within(Play().Token());
    Control().ChangeGameStatus(GameStatus::Waiting);
    for (int group = 0; group < groups; ++group) {
        // Each triple is picked after the one before it has been claimed and burst, not all at the
        // start. When no whole triple is left, the remaining rounds pass without a wait.
        const BalloonList victims = Control().GetOneGroupNormalBalloons();
        if (victims.empty()) continue;
        const std::vector<Vec3> positions = Claim(victims);
        for (const auto& victim : victims) {
            victim->SetOutline(true);
            Burst(victim, blast);
            SoundExtend::PlaySound(soundId);
            Vibrate();
            // Three balloons at 150 ms each make 0.45 s for a triple, so two triples take about
            // 0.9 s.
            co_await Delay(150ms);
            victim->SetOutline(false);
        }
        // Every triple is scored by itself, unlike a salvo of rockets, which counts once.
        Window().Combo().ScoreTriple(positions);
    }
    Control().ChangeGameStatus(GameStatus::Playing);
    Window().FinishGame();
}

void SpecialBalloons::FreezeTime(int seconds) const {
    // Board and bar together must still hold enough balloons for a triple; with fewer left there
    // is nothing to freeze the time for.
    if (std::ssize(Control().Layers) + Control().GetSlotCount() >= TripleSize) Control().AddFreezeTime(seconds);
}

Task<> SpecialBalloons::AddTime(int seconds, Vec3 slot) {
    co_await Within(Play().Token());
    {
        const Ref<Node> countDown = Window().Clock().CountDownImage()->GetNode();
        const Ref<Node> clock = countDown->Clone(Root);
        // The inner scope removes the flying copy as soon as it has landed, before the seconds are
        // counted in, and also when the play ends during the flight. The real clock image is only
        // copied and stays in place.
        const ScopeExit remove([clock] { Engine::Destroy(clock); });
        const Vec3 start = Window().Scene().WorldPositionToUIWorldPosition(slot);
        clock->SetLocalScale(1);
        clock->SetPosition(start);
        co_await Play().Own(LevelCombo::FlyToTopBar(clock, start, countDown->Position(), 1));
    }
    SoundExtend::PlaySound(SoundId::AddTime);
    Window().Clock().CountInTime(seconds, 2s);
}

Task<> SpecialBalloons::OpenGift(Ref<Balloon> gift) {
    co_await Within(Play().Token());
    Control().ChangeGameStatus(GameStatus::Waiting);
    // The new balloons fly out from here, so the point is read before the gift bursts and its view
    // goes.
    const Vec3 source = gift->ViewPosition();
    const BalloonList gifts =
        Control().CreateGiftBalloons(Shell::UExtentions::Random(gift->GiftBalloons.value_or(IntList())));
    gift->ShowEffect(Blast().effect, 0.2f, 1, true, 0);
    std::erase(Control().Layers, gift);
    SoundExtend::PlaySound(SoundId::Burst);

    // All get their views at once, because a magnet or a rocket may pick one before its turn to appear.
    for (const auto& balloon : gifts) {
        co_await Window().Scene().LoadBoardBalloon(balloon);
        // Scale 0 keeps a loaded balloon out of sight until its turn in the next loop.
        balloon->View()->SetLocalScale(0);
    }
    for (const auto& balloon : gifts) {
        // During the 50 ms steps a balloon may have lost its view or been sent to a slot. Moving
        // it to its anchor then would pull it back out of the bar.
        if (balloon->View() && balloon->TargetIndex == Balloon::NoSlot) {
            balloon->View()->SetPosition(source);
            balloon->View()->MoveTo(balloon->Anchor->Position(), 200ms).SetEase(Ease::Linear);
            balloon->ScaleView(1, 100ms).SetEase(Ease::Linear);
        }
        co_await Delay(50ms);
    }
    Control().ChangeGameStatus(GameStatus::Playing);
    // Saved only now, so that the stored level has the new balloons and no longer the gift.
    Control().WriteArchiveLevelData(false);
}

/// The magnet only taps: a balloon that the bar refuses stays on the board as it was.
void SpecialBalloons::Attract(const BalloonList& magnets) const {
    BalloonList group = Control().GetOneGroupSpecialBalloons();
    if (group.empty()) {
        Logger::Log("找不到特殊气球,找普通气球");
        group = Control().GetOneGroupNormalBalloons();
    }
    // Comes before the sound and the effect, so a magnet that finds nothing stays silent.
    if (group.empty()) return;

    SoundExtend::PlaySound(SoundId::Magnet);
    for (const auto& magnet : magnets) {
        magnet->ShowEffect("eff_balloon_magnet", 0.6f, 1, false, AutoCompleteParam::Instance()->MagnetPreHideTime);
    }
    for (const auto& balloon : group) {
        // An earlier tap in this loop may have changed the board, so each balloon is looked up
        // again before it is tapped.
        if (std::ranges::count(Control().Layers, balloon) != 0) Window().Bar().OnClickBalloon(balloon, false);
    }
}

}  // namespace HotFix
