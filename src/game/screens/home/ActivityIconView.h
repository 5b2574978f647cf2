/// The home page's button of one live event. It follows the event by itself: it shows and hides with it and carries its
/// marks (new, claim, red point, rank, time left, progress ring), and once shows the points gained since last time.
#pragma once

#include "game/managers/events/ActivityBase.h"
#include "game/screens/shared/CountDownLabel.h"

namespace HotFix {

class ActivityIconView : public UIBaseView {
public:
    /// On the UI bus under this class, with an EActivityType: that event's icon redraws its marks.
    static constexpr auto EventRefresh = "EventRefresh";

    void SetActivityType(EActivityType type);
    /// Shows or hides the icon and redraws everything.
    void CheckActivityStatus();
    /// Redraws the marks only.
    void RefreshActivityStatus();
    /// Lets go of the event and hides.
    void Recycle();
    bool IsOnLeft() const;

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;

    Task<> LoadArt(TActivityRes art);
    void ForgetActivity();
    void ShowRank();
    void StartCountDown();
    void ShowGainedScore();
    void AdvanceRing();
    void OnViewStateChanged(ActivityBase::ViewChangeType change);
    void OnEventRefresh(const BaseEvent& event);
    void OnClick();

    Bound<Node> _uiCoolDownObj{this, "uiCoolDown"};
    Bound<Text> _uiTxtCoolDown{this, "uiCoolDown/uiTxtCoolDown"};
    Bound<Node> _uiClaimObj{this, "uiClaim"};
    Bound<Node> _uiNewObj{this, "uiNew"};
    Bound<Image> _uiImgAddIcon{this, "uiImgAddIcon"};
    Bound<Text> _uiTxtAddScore{this, "uiImgAddIcon/uiTxtAddScore"};
    Bound<Node> _uiRedPointObj{this, "uiRedPoint"};
    Bound<Node> _uiRankObj{this, "uiRank"};
    Bound<Text> _uiTxtRank{this, "uiRank/uiTxtRank"};
    Bound<Node> _uiProgressObj{this, "BG/uiProgressObj"};
    Bound<Image> _uiImgProgress{this, "BG/uiProgressObj/uiImgProgress"};

    EActivityType _type{};
    Ref<ActivityBase> _activity;  // empty while pooled
    Ref<Node> _activityIcon;
    Action<> _unsubscribe;
    float _lastProgress = 0;
    CountDownLabel _countDown{this};
};

}  // namespace HotFix
