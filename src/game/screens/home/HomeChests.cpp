/*
 * Turns the player's level and stars into pairs of reached and goal, and draws each pair as a
 * label and a filling image. The star chest uses one lookup for the bar and for the tap, so both
 * agree on the goal. Its price is booked only by the claim callback, which also moves StarStep on,
 * so that the next lookup starts from the new step.
 */
#include "game/screens/home/HomeChests.h"

#include "game/config/ConfigMgr.h"
#include "game/managers/RewardConfigMgr.h"
#include "game/player/DB.h"
#include "game/screens/results/UIChestToLevelView.h"
#include "game/screens/shared/UIUniversalChestView.h"

namespace HotFix {
namespace {

struct Progress {
    int reached = 0;
    int goal = 0;
};

Progress LevelChestAfter(int passedLevels) {
    constexpr int kGoalWithoutChest = 99;
    int reached = 0;
    // The lookup writes `reached` through its second argument, so it has to run before the pair is
    // built.
    const TMainLevelPassReward* chest = RewardConfigMgr::Instance().GetMosaicorLevelReward(passedLevels, reached);
    return {reached, chest ? chest->GoalNum : kGoalWithoutChest};
}

Progress LevelChestProgress() {
    const int level = DB::User().Level;
    // The current level is not won yet, so at level 11 ten levels count as passed. If those give
    // 10/10, the lookup is repeated with 11 and the bar never shows a full chest that is already
    // gone.
    const Progress progress = LevelChestAfter(level - 1);
    // A full chest was handed out with the win that filled it.
    return progress.reached == progress.goal ? LevelChestAfter(level) : progress;
}

const TStarChest* NextStarChest() {
    const User& user = DB::User();
    return RewardConfigMgr::Instance().GetTileStarStepReward(user.GetItemNum(ItemID::Star), user.StarStep);
}

Progress StarChestProgress() {
    const TStarChest* chest = NextStarChest();
    // Without a chest the goal is the largest int, which keeps the later division defined and the
    // bar practically empty.
    return {DB::User().GetItemNum(ItemID::Star), chest ? chest->GoalNum : std::numeric_limits<int>::max()};
}

void ShowProgress(const Ref<Text>& label, const Ref<Image>& fill, Progress progress) {
    label->SetText(Format("{0}/{1}", progress.reached, progress.goal));
    // A refresh within the second of the last tween would otherwise leave two tweens pulling at
    // one fill.
    Tween::KillAll(fill);
    // Integer division would turn every partial result into 0, whereas 3 of 10 has to give 0.3.
    fill->FillTo(static_cast<float>(progress.reached) / static_cast<float>(progress.goal), 1s);
}

}  // namespace

void HomeChests::ParseComponentExt() {
    AddClickEvent(_levelBox, [] {
        UIDialogManager::Instance().Show<UIChestToLevelView>(DialogAniType::FadeMoveIn,
                                                             {UIChestToLevelView::PageType::LevelBox});
    });
    AddClickEvent(_starBox, &HomeChests::OnStarBoxClick);
}

void HomeChests::SetBoxProgress() {
    ShowProgress(_levelProgressTxt, _levelBoxProgress, LevelChestProgress());
    ShowProgress(_starProgressTxt, _starBoxProgress, StarChestProgress());
}

void HomeChests::OnStarBoxClick() {
    const TStarChest* chest = NextStarChest();
    // The null test comes first because the price is read from the chest.
    if (!chest || !DB::User().IsEnough(ItemID::Star, chest->GoalNum)) {
        UIDialogManager::Instance().Show<UIChestToLevelView>(DialogAniType::FadeMoveIn,
                                                             {UIChestToLevelView::PageType::StarBox});
        return;
    }

    const int level = DB::User().Level;
    // The goal is bound to the callback now, so the claim charges the price of the chest that was
    // opened.
    UIUniversalChestView::Open({
        .GameType = Constant::MiniGameType::Skyburst,
        .Level = level,
        .IsAutoOpen = true,
        .IsForceOpen = true,
        .IncludeDouble = level >= Config().cfgTConstant.ChestMultiplyRewardUnlock,
        .BeforeFlyInPosition = _starBoxImage->Position(),
        .ChestType = EChestType::PassLevelStar,
        .TrackDoubleRvPlacement = AdPlacement::ad_starchest_multiplex,
        .TrackNormalGetCoinPoint = ItemPlacement::starchest,
        .TrackDoubleGetCoinPoint = ItemPlacement::starchest_rv,
        .RewardItemIds = chest->ItemType,
        .RewardItemNums = chest->ItemNum,
        // Paying with the claim means that closing the app over the open chest loses nothing.
        .CallBack_OnClaimSuccess = {this, &HomeChests::PayForStarChest, chest->GoalNum},
    });
}

void HomeChests::PayForStarChest(int goal) {
    User& user = DB::User();
    user.StarStep += 1;
    user.UseItem(ItemID::Star, goal, user.Level, ItemPlacement::redeemstarchest);
    // The claim may arrive after this view is destroyed. The payment above is booked all the same,
    // and only the redraw, which needs both new values, is left out.
    if (!IsDestroyed()) ShowProgress(_starProgressTxt, _starBoxProgress, StarChestProgress());
}

}  // namespace HotFix
