/// Presents a live event before the player enters it: its picture, what it is about, the time left, and either a Start
/// button or the level that unlocks it. Its arguments are the EActivityType and, optionally, whether a finger points at
/// Start. An unlocked event that was presented once is not offered by the pop-up queue again.
#pragma once

#include "game/managers/events/ActivityBase.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIActivityStartView : public UIDialogView {
public:
    UIActivityStartView() : UIDialogView("uiActivityStart") {}

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;

    Task<> Present(bool showFinger);
    Task<> LoadPicture(std::string name);
    Task<> ShowPassArt();
    void TrackWaiting();
    void ShowUnlocked(bool showFinger);
    void ShowLocked();
    void ShowTimeAndLives();
    Task<> KeepTimeFresh();
    void OnClose();
    void OnStart();

    Bound<Text> _titleText{this, "//TitleBG/TitleText"};
    Bound<Button> _closeBtn{this, "//CloseBtn"};
    Bound<Image> _icon{this, "//BackGround/Icon"};
    Bound<Node> _uiTimerObject{this, "//uiTimerObject"};
    Bound<Text> _timerText{this, "//uiTimerObject/TimerText"};
    Bound<Image> _uiImgBalloonPassIcon{this, "//uiImgBalloonPass_Icon"};
    Bound<Image> _uiImgBalloonPassPrize{this, "//uiImgBalloonPass_Prize"};
    Bound<Text> _desText{this, "//DesText"};
    Bound<Button> _startBtn{this, "//StartBtn"};
    Bound<Node> _uiInfiniteHeart{this, "//StartBtn/uiInfiniteHeart"};
    Bound<Node> _uiFingerClick{this, "//uiFingerClick"};
    Bound<Node> _lockContent{this, "//LockContent"};
    Bound<Text> _unlockLevelText{this, "//LockContent/unlockLevelText"};

    EActivityType _activityType{};
    Ref<ActivityBase> _activity;
};

}  // namespace HotFix
