/// The ladder into the clouds. On opening, the key balloon climbs from where it was last seen to where the player is
/// now, or falls when a loss has cost the keys of its step. A page closed midway carries on from there the next time.
#pragma once

#include "engine/anim/Skeleton.h"
#include "game/managers/events/riseup/RiseUpActivity.h"
#include "game/screens/events/EventPageView.h"
#include "game/screens/events/passes/RewardTrack.h"

namespace HotFix {

class UIRiseUpItem2;

class UIRiseUpView : public EventPageView {
public:
    /// On the UI bus under this class: a row has paid its chest.
    static constexpr auto EventRefreshClaimAll = "EventRefreshClaimAll";

    UIRiseUpView() : EventPageView("uiRiseUp") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args&) override { Open(); }
    void OnClosed() override;

    Task<> Open();
    /// Empty while that step is out of view.
    Ref<UIRiseUpItem2> RowOf(int step) const;
    void RefreshRow(int step) const;
    bool HasKeysToShow() const;
    Task<> PlayBalloonRiseUpAni();
    Task<> PlayBalloonFallAni();
    Task<> UpdateKeyPosition();
    void RefreshTips();
    void RefreshClaimAll();
    void ClickAll();
    void ShowTimeLeft() { _uiTxtTimer->SetText(_activity->GetRemainTimeFormat()); }
    void OnClickInfo();

    Bound<Node> _page{this, "Root"};
    Bound<Button> _uiBtnInfo{this, "Root/Content/Top/uiBtnInfo"};
    Bound<Button> _uiBtnClose{this, "Root/Content/Top/uiBtnClose"};
    Bound<Text> _tips{this, "Root/Content/Top/Tips"};
    Bound<RewardTrack> _track{this, "Root/Content/Panel/ScrollView"};
    Bound<Node> _key{this, "Root/Content/Panel/ScrollView/Viewport/Key"};
    Bound<Skeleton> _keyBalloon{this, "Root/Content/Panel/ScrollView/Viewport/Key/Skeleton"};
    Bound<Node> _effBalloonBlast{this, "Root/Content/Panel/ScrollView/Viewport/Key/eff_balloon_blast"};
    Bound<Text> _uiTxtTimer{this, "Root/Content/Panel/uiTimer/uiTxtTimer"};
    Bound<Button> _uiBtnClaimAll{this, "Root/Content/uiBtnClaimAll"};
    Ref<RiseUpActivity> _activity;
    ViewTimer _countDown{this};
};

}  // namespace HotFix
