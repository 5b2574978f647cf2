/*
 * Runs the animations of a reward chest. Prepare builds the chest from two copies of its art and
 * must come before Open, which plays a different skeleton animation on each. FlyIn brings the
 * chest to its place, Open drops it and fills _rewards, and MultiplyCoins and Clear then work on
 * that list. FlyIn, Open and PopUp take their timings, curves and distances from
 * UIUniversalChestConfig.
 */
#include "game/screens/shared/ChestStage.h"

#include "core/Logger.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Registry.h"
#include "framework/extensions/MotionExtend.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/Templates.h"

namespace HotFix {

REGISTER_COMPONENT(UIUniversalChestConfig);

// Kinds that share a look share a name, and a kind not listed falls back to box1.
std::string_view ChestArt(EChestType type) {
    using enum EChestType;
    switch (type) {
        case Butterfly_Golden: return "box2";
        case Butterfly_Platinum: return "box3";
        case AdChest: return "adbox";
        case PassLevel:
        case BlockKey:
        case RedChest:
        case DailyGift_Red: return "passLevel";
        case LuckyWheel:
        case DailyChallenge:
        case Painting:
        case BlueChest:
        case DailyGift_Blue: return "gift3";
        case DailyTask:
        case PassLevelStar: return "box4";
        case Chest1: return "chest1";
        case Chest2: return "chest2";
        case Chest3: return "chest3";
        case Chest4:
        case RankChest_4: return "chest4";
        case DailyGift_Green: return "giftgreen";
        default: return "box1";
    }
}

std::string ChestTemplate(EChestType type) {
    return fmt::format("Game/Chest_{}", ChestArt(type));
}

void ChestStage::Prepare(EChestType type) {
    _chest->SetActive(false);
    const std::string art = ChestTemplate(type);
    _back = InstantiateTemplate(art, _chest->Require("Back"));
    _front = InstantiateTemplate(art, _chest->Require("Front"));
}

Task<> ChestStage::FlyIn(Vec3 from, float fromScale) {
    constexpr float kCanvasUnitsAWorldUnit = 100;
    constexpr float kArc = 1.5f;
    co_await WhileAlive(this);
    const UIUniversalChestConfig& config = Config();
    _chest->SetActive(true);
    if (glm::length(from) < 1e-5f) {
        _chest->SetLocalPosition({0, config.FlyToCenterPosY, 0});
        _chest->SetLocalScale(config.FlyToCenterTargetScale);
        co_return;
    }
    const Vec3 start{Vec2(from), _chest->Position().z};
    // The config's height is in canvas units but this path runs in world units: 150 becomes 1.5.
    const Vec3 end{0, config.FlyToCenterPosY / kCanvasUnitsAWorldUnit, start.z};
    // The bend lies 1.5 above the higher end: from y -3 to y 1.5 it sits at y 3.
    const Vec3 bend{start.x * config.BezierCtrPointW, std::max(start.y, end.y) + kArc, start.z};
    _chest->SetPosition(start);
    _chest->SetLocalScale(fromScale);
    _chest->ScaleTo(config.FlyToCenterTargetScale, config.FlyToCenterTime);
    MotionExtend::DoBezier2D(_chest, start, bend, end, config.FlyToCenterTime).SetEase(config.FlyToCenterCurve);
    co_await Delay(config.FlyToCenterTime);
}

// Takes the rewards by value, because they are read only after two waits, when a caller's
// temporary would be gone.
Task<> ChestStage::Open(IntGrid rewards) {
    co_await WhileAlive(this);
    const UIUniversalChestConfig& config = Config();
    _chest->LocalMoveYTo(config.ChestDropDistance, config.ChestDropTime).SetEase(config.ChestDropCurve);
    co_await Delay(config.ChestDropTime);
    _front->GetComponent<Skeleton>()->SetAnimation(0, "dizuo", false);
    _back->GetComponent<Skeleton>()->SetAnimation(0, "open", false);
    co_await Delay(config.ItemPopUpDelayTime);

    SoundExtend::PlaySound(SoundId::WheelPrize);
    FillSlots(rewards);
    // The pop-ups are not awaited and run side by side, each setting off one interval after the
    // one before.
    for (float place = 0; const Reward& reward : _rewards) PopUp(reward.node, place++ * config.ItemPopUpIntervalTime);
}

void ChestStage::FillSlots(const IntGrid& rewards) {
    // Each number of rewards has its own layout node: three use uiitem_3. Without one, _rewards
    // gets no entries and nothing pops up.
    const Ref<Node> layout = _rewardsContainer->Find(Format("uiitem_{0}", rewards.size()));
    if (!layout) return Logger::LogError("宝箱物品个数不能超过10个");
    layout->SetActive(true);
    for (int slot = 0; const IntList& reward : rewards) {
        const Ref<Node> node = _rewardsContainer->Require("uiItemModel")->Clone(layout->Child(slot++));
        // An unknown item uses up its slot but stays out of _rewards, so it never pops up.
        if (!ShowItem(node, reward.at(0), reward.at(1))) continue;
        // Starts at the chest in world space; PopUp then moves it to local zero, the place of its
        // slot.
        node->SetPosition(_chest->Require("uiCoinStartPoint")->Position());
        _rewards.push_back({node, ToItem(reward.at(0)), reward.at(1)});
    }
}

Task<> ChestStage::PopUp(Ref<Node> reward, Seconds delay) {
    co_await WhileAlive(this);
    const UIUniversalChestConfig& config = Config();
    const Ref<Node> count = reward->Require("Count");
    reward->SetActive(true);
    count->SetActive(false);
    reward->SetLocalScale(config.ItemPopUpBeforeScale);
    reward->ScaleTo(config.ItemPopUpAfterScale, config.ItemPopUpScaleTime).SetEase(config.ItemPopUpScaleCurve);
    reward->LocalMoveTo(Vec3(0), config.ItemPopUpTime).SetDelay(delay).SetEase(config.ItemPopUpCurve);
    // Clear cancels this wait, so that a reward on its way out does not start the endless idle
    // motion below.
    co_await Delay(delay.value + config.ItemPopUpTime, _popping.Token());

    count->SetActive(true);
    reward->LocalMoveYTo(config.ItemIdleHeight, config.ItemIdleTime)
        .SetEase(config.ItemIdleCurve)
        .SetLoops(kForever, LoopType::Yoyo);
}

Task<> ChestStage::MultiplyCoins(int factor) {
    Tween swell;
    for (const Reward& reward : _rewards) {
        if (reward.item != ItemID::Coin) continue;
        const Ref<Node> count = reward.node->Require("Count");
        // Works from the stored count, which stays as it was: 5 coins at factor 3 read x15, and a
        // later factor 2 would read x10.
        count->GetComponent<Text>()->SetText(Format("x{0}", reward.count * factor));
        swell = Sequence().Append(count->ScaleTo(1.4f, 250ms).SetEase(Ease::InCubic)).AppendInterval(300ms);
    }
    // The swells start together and each lasts 550 ms, so the end of the last one stands for all.
    return swell.Ended();
}

Task<> ChestStage::Clear() {
    co_await WhileAlive(this);
    _popping.Cancel();
    Root->FadeTo(0, 200ms).SetDelay(350ms);
    _chest->FadeTo(0, 500ms);
    _chest->ScaleTo(0, 220ms).SetDelay(280ms).SetEase(Ease::OutCubic);
    for (const Reward& reward : _rewards) {
        // Ends the endless idle motion before the leaving tweens are added.
        reward.node->KillTweens();
        Sequence().Append(reward.node->ScaleTo(1.5f, 200ms)).Append(reward.node->ScaleTo(0, 300ms));
        reward.node->FadeTo(0, 500ms);
    }
    // Covers the longest of these, the root's fade, which ends at 350 + 200 ms.
    co_await Delay(550ms);
    _chest->SetActive(false);
}

}  // namespace HotFix
