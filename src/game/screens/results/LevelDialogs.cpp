/*
 * Stateless helpers for the dialogs around a level: texts looked up by id, the report of a lost
 * life, the way home after a win, and switching off an opening animation.
 */
#include "game/screens/results/LevelDialogs.h"

#include "engine/anim/Animator.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/player/models/HeartDataModel.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/shared/UILoadingView.h"

namespace HotFix::LevelDialogs {
namespace {

constexpr int kTextLevelWord = 10020;
constexpr int kTextChallenge = 10298;
constexpr int kTextLevelNumber = 10725;

}  // namespace

std::string Title(LevelType type, int level) {
    // The level counts for Main only; every other type gets the challenge text.
    return type == LevelType::Main ? Format(LangMgr::GetTxt(kTextLevelNumber), level) : LangMgr::GetTxt(kTextChallenge);
}

std::string LevelWord() {
    return LangMgr::GetTxt(kTextLevelWord);
}

void ReportLostHeart(ItemPlacement placement, int level) {
    // Looks at the infinite state at the time of the call. The life itself is not taken here, only
    // reported.
    const ItemID heart = HeartDataModel::Instance().IsInfiniteHeart() ? ItemID::HeartInfinite : ItemID::Heart;
    TrackLogic::TrackUseHeart(ToInt(heart), placement, level);
}

void GoHomeAfterWin(LevelType type) {
    UILoadingView::I()->Show({.WindowId = UIWindowId::UI_HOME_BALLOON_WINDOW,
                              .Placement = type == LevelType::Challenge ? "challenge_win" : "complete",
                              .IsHide = true});
}

void StopAnimator(const Ref<Node>& node) {
    if (const auto animator = node->GetComponent<Animator>()) animator->SetEnabled(false);
}

// Takes the node by value, as the coroutine runs on after the caller's own reference may be gone.
Task<> StopAnimatorAfterOpening(Ref<Node> node) {
    const auto animator = node->GetComponent<Animator>();
    if (!animator) co_return;
    co_await Delay(Seconds(animator->ClipLength(kOpeningState)));
    if (node) StopAnimator(node);
}

}  // namespace HotFix::LevelDialogs
