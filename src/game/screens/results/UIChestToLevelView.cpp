/*
 * Shows how far the player is from the next star chest or level chest and offers the current
 * level. Refresh keeps the page type, the level chest by default, and OnActive fills that page
 * from the player's data. Both pages put their numbers into a ChestProgress, which draws the bar
 * and gives the count still missing.
 */
#include "game/screens/results/UIChestToLevelView.h"

#include "game/managers/RewardConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/screens/results/ChestProgress.h"
#include "game/screens/results/LevelDialogs.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

constexpr int kTextLevelsToGo = 10346;
constexpr int kTextStarsToGo = 10347;

ChestProgress LevelChestAfter(int passedLevels) {
    constexpr int kGoalWithoutChest = 99;
    int count = 0;
    // Fills count as well, so it has to run before the return. Without a chest the goal is 99: a
    // count of 5 would read 5/99, with 94 to go.
    const auto* chest = RewardConfigMgr::Instance().GetMosaicorLevelReward(passedLevels, count);
    return {count, chest ? chest->GoalNum : kGoalWithoutChest};
}

}  // namespace

void UIChestToLevelView::ParseComponentExt() {
    AddClickEvent(_uiBtnLevel, &UIChestToLevelView::OnLevel);
    AddClickEvent(_uiBtnClose, &UIChestToLevelView::OnClose);
    UITopBannerView::I()->SetShopActive(false);
}

void UIChestToLevelView::Refresh(const Args& args) {
    _pageType = args.Find<PageType>(0).value_or(PageType::LevelBox);
}

void UIChestToLevelView::OnActive(const Args&) {
    const bool isStarBox = _pageType == PageType::StarBox;
    _starPanel->SetActive(isStarBox);
    _boxPanel->SetActive(!isStarBox);
    isStarBox ? ShowStarBox() : ShowLevelBox();
    _uiTxtLevel->SetText(Format("{0} {1}", LevelDialogs::LevelWord(), DB::User().Level()));
}

void UIChestToLevelView::ShowStarBox() {
    ChestProgress stars{.Count = DB::User().GetItemNum(ItemID::Star)};
    if (const auto* chest = RewardConfigMgr::Instance().GetTileStarStepReward(stars.Count, DB::User().StarStep)) {
        stars.Goal = chest->GoalNum;
    }
    stars.ShowOn(_starPanel->Require("StarProgress"), "Star");
    _uiTxtDesc->SetText(Format(LangMgr::GetTxt(kTextStarsToGo), stars.Missing()));
}

void UIChestToLevelView::ShowLevelBox() {
    ChestProgress levels = LevelChestAfter(DB::User().Level - 1);
    // A player on level 12 has passed 11. If that just fills a chest, it is asked again with 12,
    // so that the page does not show a chest with 0 to go.
    if (levels.IsFull()) levels = LevelChestAfter(DB::User().Level);
    levels.ShowOn(_boxPanel->Require("GiftProgress"), "Gift");
    _uiTxtDesc->SetText(Format(LangMgr::GetTxt(kTextLevelsToGo), levels.Missing()));
}

void UIChestToLevelView::OnLevel() {
    UIDialogManager::Instance().Close(this);
    // With Home as the source, closing the booster dialog neither reports a given-up level nor
    // leads home.
    RuntimeUtils::OpenBooster(DB::User().Level, LevelType::Main, BoosterDialogSource::Home);
}

void UIChestToLevelView::OnClose() {
    UITopBannerView::I()->SetShopActive(true);
    UIDialogManager::Instance().Close(this);
}

}  // namespace HotFix
