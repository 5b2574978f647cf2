/// The level's time in the top bar: the countdown and its warning pulses, the bar that turns from green to red, the
/// freeze, and the clock that brings more time after a revive.
#pragma once

#include "engine/anim/Skeleton.h"
#include "game/screens/level/LevelPart.h"

namespace HotFix {

class LevelClock : public LevelPart {
public:
    using LevelPart::LevelPart;

    const Ref<Image>& CountDownImage() const { return _uiImgCountDown; }
    const Ref<Text>& CountDownText() const { return _uiTxtCountDown; }

    /// Shows a new play's time.
    void Reset();
    /// One frame of play: counts it, and ends the freeze or the play when its time is up.
    void Tick();
    void SetCountDown();
    /// Adds the seconds to the level's time one by one, over `duration`.
    void CountInTime(int seconds, Seconds duration);
    void OnStopFreezeTime();
    /// Plays the clock's animation, then has the rules revive the play with these seconds.
    Task<> PlayAddTime(Constant::ReviveType reviveType, int addTime);

private:
    enum class TimeCoolDownStatus { Green, Yellow, Red };

    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void ShowSeconds(int seconds);
    void Pulse(int times);
    void StopWarning();
    void TimeOut();
    float ShareOfLevel(float seconds) const;
    std::array<Ref<Image>, 3> TimeBars() const;
    void OnGameTimeChange(bool isAnimated);
    void UpdateTimeSlider();
    void OnStartFreezeTime();
    void PlayIceEffect();
    void ShowFrost(bool shown) const;
    void SetFreezeTime();
    Tween SweepIce(float from, float to);

    Bound<Image> _uiImgCountDown{this, "uiSafeArea/uiTop/uiCountDown/uiImgCountDown"};
    Bound<Text> _uiTxtCountDown{this, "uiSafeArea/uiTop/uiCountDown/uiTxtCountDown"};
    Bound<Node> _addTimeEffect{this, "uiSafeArea/uiTop/uiCountDown/addTimeEffect"};
    Bound<Image> _uiIconRedSlider{this, "uiSafeArea/uiTop/uiTimeCDNode/uiIconRedSlider"};
    Bound<Image> _uiIconYellowSlider{this, "uiSafeArea/uiTop/uiTimeCDNode/uiIconYellowSlider"};
    Bound<Image> _uiIconGreenSlider{this, "uiSafeArea/uiTop/uiTimeCDNode/uiIconGreenSlider"};
    Bound<Node> _uiFreezeEffect{this, "uiSafeArea/uiTop/uiFreezeEffect"};
    Bound<Node> _uiFreezeIceEffect{this, "uiSafeArea/uiTop/uiFreezeIceEffect"};
    Bound<Node> _uiFreezeCDNode{this, "uiSafeArea/uiTop/uiFreezeCDNode"};
    Bound<Image> _uiIconFreezeSlider{this, "uiSafeArea/uiTop/uiFreezeCDNode/uiIconFreezeSlider"};
    Bound<Text> _uiTxtFreezeTime{this, "uiSafeArea/uiTop/uiFreezeCDNode/uiTxtFreezeTime"};
    Bound<Image> _uiFreezeIce{this, "uiFreezeIce"};
    Bound<Image> _effClock{this, "EffClock"};
    Bound<Node> _uiEffClock{this, "EffClock/Eff/uiEff_clock"};
    Bound<Skeleton> _uiGraphicClock{this, "EffClock/uiGraphicClock"};

    float _redBelow = 0, _yellowBelow = 0;  // fractions of the level's time
    TimeCoolDownStatus _coolDownStatus = TimeCoolDownStatus::Green;
    size_t _timeIndex = 0;  // the warnings given so far
    Tween _pulse, _iceEffectTween;
};

}  // namespace HotFix
