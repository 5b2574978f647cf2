/*
 * Turns one saved running score into a place in a chain of chests, and pays out whenever a chest
 * is full. InitRankChestView works out the current chest, level and remainder from that total and
 * must come first. UpdateRankChestView then adds a point, moves the bar and starts Claim when the
 * chest fills. From there _waitClaimRankChest holds the full chest until OnClaimed, while
 * _curRankChest is already the next one.
 */
#include "game/screens/level/LevelRankChest.h"

#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/screens/level/AutoComplete.h"
#include "game/screens/shared/UIUniversalChestView.h"

namespace HotFix {
namespace {

constexpr EChestType kChestType = EChestType::RankChest_4;

}  // namespace

void LevelRankChest::InitRankChestView() {
    UIUniversalChestView::Preload(kChestType);
    InitRankChest();
    _curStep->SetText(std::to_string(_curRankLevel));
    // A slide left over from before would go on overwriting the value set here.
    Tween::KillAll(_progress);
    _progress->SetValue(Progress());
    ShowPercent(Progress());
    Tween::KillAll(_uiRankChest);
    _uiRankChest->SetAlpha(1);
}

void LevelRankChest::InitRankChest() {
    _rankChestList = Config().cfgTRankChest.SortedById();
    _waitClaimRankChest = nullptr;
    _isClaimingRankChest = false;
    // The loop takes whole goals off the total, and the last chest absorbs the rest. With goals
    // 10, 20 and 30 and a total of 75, 45 points reach the third chest, so the level is 3 + 45 /
    // 30 = 4 and 15 points remain. A negative total counts as 0.
    _curRankScore = std::max(DB::User().RankSocre(), 0);
    size_t index = 0;
    for (; index + 1 < _rankChestList.size() && _curRankScore >= _rankChestList[index]->GoalNum; ++index) {
        _curRankScore -= _rankChestList[index]->GoalNum;
    }
    _curRankChest = _rankChestList.at(index);
    _curRankLevel = static_cast<int>(index) + 1 + _curRankScore / _curRankChest->GoalNum;
    _curRankScore %= _curRankChest->GoalNum;
}

bool LevelRankChest::AddRankScore(int score) {
    _curRankScore += score;
    DB::User().RankSocre += score;
    if (_curRankScore < _curRankChest->GoalNum) return false;
    _curRankScore -= _curRankChest->GoalNum;
    ++_curRankLevel;
    _waitClaimRankChest = _curRankChest;
    // The ID of the full chest serves as the index of the next, so IDs must count up from 1
    // without gaps. With three chests, ID 1 leads to index 1, and ID 3 is clamped to index 2, the
    // last chest again.
    _curRankChest = _rankChestList[std::clamp<ptrdiff_t>(_curRankChest->ID, 0, std::ssize(_rankChestList) - 1)];
    return true;
}

float LevelRankChest::Progress() const {
    // The score and goal already belong to the next chest while a full one waits, so the bar has
    // to be held at 1.
    return _waitClaimRankChest ? 1 : static_cast<float>(_curRankScore) / static_cast<float>(_curRankChest->GoalNum);
}

void LevelRankChest::ShowPercent(float progress) const {
    _uiProgressTxt->SetText(Format("{0}%", static_cast<int>(progress * 100)));
}

void LevelRankChest::UpdateRankChestView() {
    // A triple popped in one of these states adds nothing, neither to the bar nor to the saved
    // score.
    if (Control().Status != GameStatus::Playing || Window().IsPaused() || Window().AutoCollect().IsRunning()) return;
    const bool isFull = AddRankScore(1);
    ShowPercent(Progress());
    _progress->ValueTo(Progress(), 300ms);
    if (isFull) Claim();
}

Task<> LevelRankChest::WaitClaimRankChest() {
    return WaitUntil({this, [this] { return !_isClaimingRankChest; }}, Play().Token());
}

Task<> LevelRankChest::Claim() {
    co_await Within(Play().Token());
    _isClaimingRankChest = true;
    Window().Pause(PauseReason::RankChest);
    // As long as the bar's slide in UpdateRankChestView, so it is seen to fill before the chest
    // fades.
    co_await Delay(300ms);
    _uiRankChest->FadeTo(0, 200ms);
    Control().ChangeGameStatus(GameStatus::Waiting);

    const int level = DB::User().Level;
    UIUniversalChestView::Open({.Level = level,
                                .IsAutoOpen = true,
                                .IsForceOpen = true,
                                .IncludeDouble = level >= Config().cfgTConstant.ChestMultiplyRewardUnlock,
                                .BeforeFlyInScale = 0.3f,
                                .BeforeFlyInPosition = _uiRankChest->GetNode()->Position(),
                                .ChestType = kChestType,
                                .ClaimBtnType = EClaimBtnType::Button,
                                .TrackDoubleRvPlacement = AdPlacement::ad_rankchest_multiplex,
                                .TrackNormalGetCoinPoint = ItemPlacement::rankchest,
                                .TrackDoubleGetCoinPoint = ItemPlacement::rankchest_rv,
                                .RewardItemIds = _waitClaimRankChest->ItemType,
                                .RewardItemNums = _waitClaimRankChest->ItemNum,
                                .CallBack_OnClaimSuccess = {this, &LevelRankChest::OnClaimed},
                                .CallBack_OnClosed = {this, &LevelRankChest::OnChestClosed, Play().Token()}});
}

void LevelRankChest::OnClaimed() {
    _curRankScore = 0;
    _waitClaimRankChest = nullptr;
}

void LevelRankChest::OnChestClosed(CancelToken play) {
    // The token is that of the play that opened the chest, so a late close cannot resume or redraw
    // a later play.
    if (play.IsCancelled()) return;
    _isClaimingRankChest = false;
    _curStep->SetText(std::to_string(_curRankLevel));
    _progress->SetValue(0);
    ShowPercent(0);
    _uiRankChest->FadeTo(1, 500ms);
    AdsUtils::I().ShowInterstitialAds(AdPlacement::ad_rankchest_quit, Constant::MiniGameType::Skyburst,
                                      DB::User().Level);
    Window().Resume(PauseReason::RankChest);
}

}  // namespace HotFix
