/// The home page's bar of the running balloon pass. What it shows trails the pass's real progress, and it catches up in
/// front of the player: balloons fly in, the bar fills, and each completed level is claimed and its reward flies away.
#pragma once

#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIBalloonHomeWindow;

class CollectionBarSubView : public UIBaseView {
public:
    /// Draws the pass that runs now, as far as it has been shown.
    void RefreshView();
    /// Plays all that was gained since the last time.
    Task<> ShowProgressAdd();
    /// The time left is rewritten every second between these two.
    void RunTimer();
    void StopTimer() { _timer.Stop(); }

    Weak<UIBalloonHomeWindow> HomeViewParent;

private:
    void ParseComponentExt() override;

    bool IsCompleted() const;
    void ApplyPassLook();
    void ShowExp(float exp, int limit);
    void ShowStatusText();
    void ShowReward();
    void ShowTimeLeft();

    bool HasGainToShow() const;
    Task<> FillTo(int exp);
    void ClaimShownLevel();
    void FlyReward();
    Task<> PlayBalloonCollectAnim();
    void LaunchBalloon();
    void OnBalloonArrived(const Ref<Node>& balloon);
    void OnClick();

    Bound<Image> _timerBg{this, "Timer"};
    Bound<Text> _textTimer{this, "Timer/TextTimer"};
    Bound<Image> _background{this, "Slider/Background"};
    Bound<Image> _progressBar{this, "Slider/ProgressBar"};
    Bound<Text> _textProgress{this, "Slider/Text"};
    Bound<Image> _rewardIcon{this, "Reward"};
    Bound<Text> _rewardDesc{this, "Reward/Text"};
    Bound<Node> _unlockIcon{this, "UnlockIcon"};
    Bound<Node> _completedIcon{this, "Completed"};
    Bound<Image> _icon{this, "Icon"};

    Ref<BalloonPassActivity> _activity;
    ItemID _rewardItemID{};
    ViewTimer _timer{this};
};

}  // namespace HotFix
