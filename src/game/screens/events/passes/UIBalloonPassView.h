/// The balloon hunt: the levels of the running balloon pass and their rewards, in that pass's skin. The home screen's
/// collection bar plays the level-ups; this page shows how far that has come and pays what is still unclaimed.
#pragma once

#include "engine/ui/Slider.h"
#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/screens/events/EventPageView.h"
#include "game/screens/events/passes/RewardTrack.h"

namespace HotFix {

class UIBalloonPassView : public EventPageView {
public:
    UIBalloonPassView() : EventPageView("uiBalloonPass") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args&) override { Open(); }
    void OnClosed() override;

    Task<> Open();
    void RefreshUI();
    /// Gives the image this pass's sprite of that family.
    void Skin(const Ref<Image>& image, std::string_view family) const;
    void PaintHeader(const Ref<Node>& header);
    void PaintFooter(const Ref<Node>& footer);
    void PaintRow(const Ref<Node>& row, int id);
    void Claim(int id);
    void PopNormalRewardItemsBubble(int id);
    void ShowTimeLeft() { _uiTxtTimer->SetText(_activity->GetRemainTimeFormat()); }
    void OnClickInfo();

    Bound<Image> _uiBG{this, "Root/Content/uiBG"};
    Bound<Image> _garden{this, "//Garden"};
    Bound<Node> _bouquet{this, "//Bouquet"};
    Bound<RewardTrack> _track{this, "Root/Content/ScrollView"};
    Bound<Image> _uiProgressStar{this, "Root/Content/ScrollView/Viewport/uiProgressStar"};
    Bound<Image> _progress{this, "Root/Content/Progress"};
    Bound<Slider> _uiSlider{this, "Root/Content/Progress/uiSlider"};
    Bound<Image> _uiProgressBackground{this, "Root/Content/Progress/uiSlider/uiProgressBackground"};
    Bound<Text> _uiTxtProgress{this, "Root/Content/Progress/uiSlider/uiTxtProgress"};
    Bound<Image> _uiImgTargetBalloon{this, "Root/Content/Progress/uiImgTargetBalloon"};
    Bound<Text> _uiTxtLevel{this, "Root/Content/Progress/Image (1)/uiTxtLevel"};
    Bound<Text> _uiTxtTimer{this, "Root/Content/uiTimer/uiTxtTimer"};
    Bound<Node> _uiBubbleArea{this, "Root/RewardBubble/uiBubbleArea"};
    Bound<Node> _uiBubbleItem{this, "Root/RewardBubble/uiBubbleItem"};
    Bound<Button> _uiBtnClose{this, "Root/SafeArea/uiBtnClose"};
    Bound<Button> _uiBtnInfo{this, "Root/SafeArea/uiBtnInfo"};
    Bound<Text> _uiTxtTitle{this, "Root/SafeArea/uiTxtTitle"};
    Ref<BalloonPassActivity> _activity;
    ViewTimer _countDown{this};
};

}  // namespace HotFix
