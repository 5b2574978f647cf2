/// The home screen: five tabs over a sliding strip of pages, and on the middle page the way into the next level among
/// the chests, events and offers. Its one optional argument says where the player comes from; a placement that contains
/// "challenge" leads to the calendar. Every opening redraws everything and ends by starting the pop-up queue.
#pragma once

#include "framework/views/UIWindowBase.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class CollectionBarSubView;
class HomeChests;
class HomeIconColumns;
class HomeNavbar;

class UIBalloonHomeWindow : public UIWindowBase {
public:
    /// On the UI bus under this class when the selected tab changes, with an IntList {previous tab, new tab}.
    static constexpr auto EVENT_CLICK_NAVBAR = "EVENT_CLICK_NAVBAR";
    enum Tab { ShopTab, TaskTab, HomeTab, ChallengeTab, RankTab, TabCount };

    UIBalloonHomeWindow();
    ~UIBalloonHomeWindow() override;

    /// Selects a tab. Only the calendar takes arguments.
    void OnNavbarChange(int index, const Args& args = {});
    void SetClickEnable(bool enable) { _uiTouchSwallow->SetActive(!enable); }
    /// Where collected boosters fly, and the bounce that greets them.
    Vec3 GetPlayButtonPos() const { return _uiBtnPlay->GetNode()->Position(); }
    void PlayButtonAnim();

    void Dispose() override;

private:
    void InitWindowParam() override;
    void ParseComponent() override;
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void OnActive(const Args& args) override;

    Task<> RunOpening(std::string placement);
    Task<> RefreshActivity();
    void Push(const std::string& placement);

    void RefreshLevel();
    void RefreshLuckyWheelBtn();
    void RefreshNoADs();
    void RefreshVideoReward();
    void ShowVideoRewardTime();

    void OnItemUpdate(const BaseEvent& event);
    void OnShopClosed(const BaseEvent& event);

    Bound<Text> _uiTxtLevel{this, "uiNavbar/uiHome/Content/uiLevel/uiTxtLevel"};
    Bound<Text> _uiTxtIntelligence{this, "uiNavbar/uiHome/Content/uiLevel/uiTxtIntelligence"};
    Bound<Node> _uiSafeArea{this, "uiNavbar/uiHome/uiSafeArea"};
    Bound<Button> _uiBtnPlay{this, "//Btns/uiBtnPlay"};
    Bound<Node> _imgHard{this, "//Btns/uiBtnPlay/ImgHard"};
    Bound<Button> _uiBtnSetting{this, "//uiTop/uiBtnSetting"};
    Bound<Button> _uiBtnNoADs{this, "//uiBtnNoADs"};
    Bound<Button> _uiBtnVideoReward{this, "//uiBtnVideoReward"};
    Bound<Node> _uiVideoRewardRedPoint{this, "//uiVideoRewardRedPoint"};
    Bound<Text> _uiTxtVideoRewardTimer{this, "//uiTxtVideoRewardTimer"};
    Bound<Button> _uiBtnLuckyWheel{this, "//uiBtnLuckyWheel"};
    Bound<Node> _uiLuckySliderBG{this, "//uiLuckySliderBG"};
    Bound<Image> _uiLuckyWheelSlider{this, "//uiLuckyWheelSlider"};
    Bound<Text> _uiTxtLuckyWheelStatus{this, "//uiTxtLuckyWheelStatus"};
    Bound<Node> _uiRedPointLuckyWheel{this, "//uiRedPointLuckyWheel"};
    Bound<Node> _uiTouchSwallow{this, "uiTouchSwallow"};

    Ref<HomeNavbar> _navbar;
    Ref<HomeChests> _chests;
    Ref<HomeIconColumns> _icons;
    Ref<CollectionBarSubView> _collectionBarSubView;
    ViewTimer _videoRewardTimer{this};
};

}  // namespace HotFix
