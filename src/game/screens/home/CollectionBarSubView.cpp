/*
 * Shows the balloon pass on the home page and plays what the player has gained since it was last
 * shown. The pass keeps two states: the shown level and points, which this bar draws, and the
 * current ones. RefreshView draws the shown state at rest; ShowProgressAdd moves it up to the
 * current one, a level at a time, claiming each level's reward on the way. Balloons fly as clones
 * of the icon and are destroyed on arrival.
 */
#include "game/screens/home/CollectionBarSubView.h"

#include "framework/extensions/MotionExtend.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/screens/events/passes/UIBalloonPassView.h"
#include "game/screens/home/UIActivityStartView.h"
#include "game/screens/home/UIBalloonHomeWindow.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UITopBannerView.h"
#include "shell/ui/ImageRatioScaler.h"

namespace HotFix {
namespace {

constexpr int kTextUnlocksAtLevel = 10733;
constexpr int kTextCompleted = 10750;

constexpr int kMostFlyingBalloons = 10;
constexpr float kIconRestingScale = 1.2f;

// ApplyPassLook looks the running pass up here, so each type of balloon pass needs a row.
struct PassLook {
    EActivityType pass;
    const char* icon;
    const char* bar;
    const char* timer;
    Vec3 timerOutline;  // of 255
};

constexpr std::array<PassLook, 3> kPassLooks{{
    {EActivityType::BalloonPass1, "collect_img_icon_1", "collection_pgb_downP", "collection_img_timeBGP", {109, 5, 5}},
    {EActivityType::BalloonPass2,
     "collect_img_icon_2",
     "collection_pgb_downR",
     "collection_img_timeBGR",
     {142, 31, 71}},
    {EActivityType::BalloonPass3, "collect_img_icon_3", "collection_pgb_downG", "collection_img_timeBGG", {13, 56, 2}},
}};

// The caller owns the copy and has to destroy it when its flight ends.
Ref<Node> CopyInPlace(const Ref<Image>& image, const Ref<Node>& parent) {
    const Ref<Node> copy = image->GetNode()->Clone(parent);
    copy->SetName("Flying" + copy->Name());
    copy->SetPosition(image->GetNode()->Position());
    return copy;
}

}  // namespace

void CollectionBarSubView::ParseComponentExt() {
    const Action<> refresh{this, &CollectionBarSubView::RefreshView};
    for (const PassLook& look : kPassLooks) {
        const Ref<ActivityBase> pass = GlobalMgr::ActivityMgr().GetActivity(look.pass);
        // All three passes are watched, not just the running one, since RefreshView may find
        // another pass each time.
        pass->OnStateChanged.Add(refresh);
        WhenDestroyed([=] { pass.Get()->OnStateChanged.Remove(refresh); });
    }
    AddClickEvent(GetComponent<Button>(), &CollectionBarSubView::OnClick);
    ListenLanguage({this, &CollectionBarSubView::ShowStatusText});
}

void CollectionBarSubView::RefreshView() {
    _activity = GlobalMgr::ActivityMgr().GetActivity<BalloonPassActivity>();
    if (!_activity) return;
    const bool unlocked = _activity->IsUnlock();
    const bool completed = unlocked && IsCompleted();

    _timerBg->GetNode()->SetActive(unlocked);
    RunTimer();
    _unlockIcon->SetActive(!unlocked);
    _completedIcon->SetActive(completed);
    _rewardIcon->GetNode()->SetActive(unlocked && !completed);
    if (unlocked) ApplyPassLook();

    if (unlocked && !completed) {
        ShowExp(static_cast<float>(_activity->ShowLevelExp()), _activity->ShowLevelExpLimit());
        ShowReward();
    } else {
        _progressBar->SetFillAmount(completed ? 1 : 0);
        ShowStatusText();
    }
}

// The top level alone is not enough: while a reward waits there, the pass counts as running, so
// ShowProgressAdd can still claim it.
bool CollectionBarSubView::IsCompleted() const {
    return _activity->IsReachMaxLevel() && !_activity->HasUnlockNormalReward();
}

void CollectionBarSubView::ApplyPassLook() {
    const PassLook& look = *std::ranges::find(kPassLooks, _activity->Type(), &PassLook::pass);
    SetSprite(_icon, look.icon);
    SetSprite(_background, look.bar);
    SetSprite(_timerBg, look.timer);
    // The table counts to 255 and the alpha is fixed at 180: {109, 5, 5} becomes about 0.43, 0.02,
    // 0.02 with alpha 0.71.
    const Vec4 outline = Vec4(look.timerOutline, 180) / 255.f;
    _textTimer->SetOutlineColor({outline.r, outline.g, outline.b, outline.a});
}

// Takes a fraction so that a tween can move the bar smoothly, while the text shows whole points:
// 12.6 of 30 fills 0.42 and reads 13/30.
void CollectionBarSubView::ShowExp(float exp, int limit) {
    _progressBar->SetFillAmount(exp / static_cast<float>(limit));
    _textProgress->SetText(Format("{0}/{1}", RoundToInt(exp), limit));
}

// Also runs when the language changes. A pass in progress keeps its text, as numbers need no
// translation.
void CollectionBarSubView::ShowStatusText() {
    if (!_activity) return;
    if (!_activity->IsUnlock()) {
        _textProgress->SetText(Format(LangMgr::GetTxt(kTextUnlocksAtLevel), _activity->Config().UnlockLevel));
    } else if (IsCompleted()) {
        _textProgress->SetText(LangMgr::GetTxt(kTextCompleted));
    }
}

void CollectionBarSubView::ShowReward() {
    const IntGrid& rewards = _activity->RewardOf(_activity->ShowLevelRewardConfig());
    if (rewards.empty() || rewards.front().size() < 2) return;
    const IntList& reward = rewards.front();
    _rewardItemID = ToItem(reward[0]);
    ShowItem(_rewardIcon, _rewardDesc, reward[0], reward[1]);
    _rewardDesc->GetNode()->SetActive(true);
    _rewardIcon->GetComponent<Shell::ImageRatioScaler>()->Refresh();
}

void CollectionBarSubView::RunTimer() {
    _timer.EverySecond({this, &CollectionBarSubView::ShowTimeLeft});
}

void CollectionBarSubView::ShowTimeLeft() {
    if (_activity) _textTimer->SetText(_activity->GetRemainTimeFormat());
}

bool CollectionBarSubView::HasGainToShow() const {
    if (!_activity || !_activity->IsUnlock() || IsCompleted()) return false;
    return _activity->ShowLevel() != _activity->CurLevel() || _activity->ShowLevelExp() != _activity->CurLevelExp();
}

Task<> CollectionBarSubView::ShowProgressAdd() {
    co_await WhileAlive(this);
    // Say level 3 is shown at 20/30 with its reward waiting, and the player stands at level 4 with
    // 5 points. The first round fills to 30/30, claims, and moves on to level 4 at 0; the second
    // finds no reward, fills to 5, saves that and ends.
    while (HasGainToShow()) {
        const bool hasReward = _activity->HasUnlockNormalReward();
        ShowExp(static_cast<float>(_activity->ShowLevelExp()), _activity->ShowLevelExpLimit());
        const bool hasNewBalloons = _activity->TempExp() > 0;
        // Not awaited: the balloons fly during the delay below. The first lands about 1.2 s after
        // its launch, just before the bar moves at 1.3 s.
        if (hasNewBalloons) PlayBalloonCollectAnim();
        co_await Delay(hasNewBalloons ? 1300ms : 500ms);

        if (!hasReward) {
            co_await FillTo(_activity->CurLevelExp());
            _activity->SaveShowLevelExp(_activity->CurLevelExp());
            co_return;
        }
        co_await FillTo(_activity->ShowLevelExpLimit());
        // During the waits the pass may have changed, or another run may have claimed this level.
        if (!_activity->HasUnlockNormalReward()) co_return RefreshView();
        ClaimShownLevel();
        co_await Delay(100ms);
        RefreshView();
    }
}

// Only draws; the caller has to save the new points.
Task<> CollectionBarSubView::FillTo(int exp) {
    co_await WhileAlive(this);
    const int limit = _activity->ShowLevelExpLimit();
    const auto target = static_cast<float>(exp);
    Tween::Value(static_cast<float>(_activity->ShowLevelExp()), target, 450ms,
                 {this, [this, limit](float value) { ShowExp(value, limit); }})
        .SetEase(Ease::InOutSine)
        .SetLink(this);
    // Slightly longer than the tween, so that it is over before the exact end value is set.
    co_await Delay(460ms);
    ShowExp(target, limit);
}

void CollectionBarSubView::ClaimShownLevel() {
    // The order matters: ShowLevelRewardConfig belongs to the shown level, which ShowLevelUp moves
    // on. FlyReward still needs the old icon and item, so the caller redraws only afterwards.
    _activity->ClaimNormalReward(_activity->ShowLevelRewardConfig().ID);
    _activity->ShowLevelUp();
    _activity->SaveShowLevelExp(0);
    FlyReward();
}

void CollectionBarSubView::FlyReward() {
    const Vec3 from = _rewardIcon->GetNode()->Position();
    // Coins and infinite hearts go to the top banner; other items fly into the play button as a
    // copy of the reward icon.
    if (_rewardItemID == ItemID::Coin) return UITopBannerView::FlyItem(ItemID::Coin, from);
    if (_rewardItemID == ItemID::HeartInfinite) return UITopBannerView::I()->PlayHeartFlyAni(from);

    const Ref<UIBalloonHomeWindow> home = HomeViewParent.Lock();
    const Ref<Node> reward = CopyInPlace(_rewardIcon, Root);
    reward->MoveTo(home->GetPlayButtonPos(), 700ms).SetEase(Ease::InBack).OnComplete([home, reward] {
        Engine::Destroy(reward);
        home->PlayButtonAnim();
    });
}

Task<> CollectionBarSubView::PlayBalloonCollectAnim() {
    co_await WhileAlive(this);
    // Kept aside because RefreshView may swap _activity during the waits, and the count must be
    // reset on the pass whose balloons flew.
    const Ref<BalloonPassActivity> pass = _activity;
    // A gain of 25 still launches 10 balloons, over 0.6 s, and is then cleared as a whole. That is
    // done before the 1.3 s wait in ShowProgressAdd ends, so its next round does not launch them
    // again.
    for (int left = std::min(pass->TempExp(), kMostFlyingBalloons); left > 0; --left) {
        LaunchBalloon();
        co_await Delay(60ms);
    }
    pass->ResetTempExp();
}

// In world units: a balloon pops up near the middle of the screen, dips, and swings up into the icon.
void CollectionBarSubView::LaunchBalloon() {
    constexpr float kScatter = 0.6f;
    const Vec3 end = _icon->GetNode()->Position();
    const Vec3 start{Random::Range(-kScatter, kScatter), -0.6f + Random::Range(-kScatter, kScatter), end.z};
    const Vec3 control{end.x - 0.3f, -1.6f, 0};

    const Ref<Node> balloon = CopyInPlace(_icon, Root);
    balloon->SetLocalScale(0);
    balloon->SetPosition(start);
    Sequence()
        .Append(balloon->ScaleTo(1, 200ms))
        .AppendInterval(500ms)
        .Append(MotionExtend::DoBezier2D(balloon, start, control, end, 500ms).SetEase(Ease::InSine))
        .SetLink(balloon)
        .OnComplete({this, &CollectionBarSubView::OnBalloonArrived, balloon});
}

void CollectionBarSubView::OnBalloonArrived(const Ref<Node>& balloon) {
    balloon->SetActive(false);
    Engine::Destroy(balloon);
    SoundExtend::PlaySound(SoundId::Collect);

    const Ref<Node> icon = _icon->GetNode();
    // Balloons can land 60 ms apart while a pulse lasts 100 ms, so the previous pulse is cut off,
    // its delayed half included.
    icon->KillTweens();
    icon->ScaleTo(1.35f, 50ms).SetEase(Ease::InOutSine);
    icon->ScaleTo(kIconRestingScale, 50ms).SetEase(Ease::InOutSine).SetDelay(50ms);
}

void CollectionBarSubView::OnClick() {
    if (!_activity) return;
    if (_activity->IsUnlock()) {
        UIDialogManager::Instance().Show<UIBalloonPassView>();
    } else {
        UIDialogManager::Instance().Show<UIActivityStartView>(DialogAniType::MoveIn, {_activity->Type()});
    }
}

}  // namespace HotFix
