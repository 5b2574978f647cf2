/*
 * Drives the settings dialog, whose one layout serves both home and a level. Refresh stores the
 * SettingType, shows the groups that belong to it and fills in the texts; the handlers bound in
 * ParseComponentExt act from then on. A switch writes to the user record first and is redrawn from
 * it, so the icons cannot drift from what is stored. OnClose reads the stored type again to undo
 * what Refresh did to the top banner.
 */
#include "game/screens/settings/UICommonSettingView.h"

#include "core/bundles/AssetBundleVersion.h"
#include "core/settings/FrameworkSetting.h"
#include "engine/platform/Device.h"
#include "engine/ui/Layout.h"
#include "framework/sound/SoundManager.h"
#include "game/contracts/ScreenEvents.h"
#include "game/player/DB.h"
#include "game/screens/events/UIModifyNameView.h"
#include "game/screens/results/UIQuitTipView.h"
#include "game/screens/settings/DebugPanel.h"
#include "game/screens/settings/UIBackGroundSettingView.h"
#include "game/screens/settings/UISelectLanguageView.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {

void UICommonSettingView::ParseComponentExt() {
    AddClickEvent(_uiBtnClose, &UICommonSettingView::OnClose);
    AddClickEvent(_uiBtnSound, &UICommonSettingView::ToggleSound);
    AddClickEvent(_uiBtnMusic, &UICommonSettingView::ToggleMusic);
    AddClickEvent(_uiBtnVibrate, &UICommonSettingView::ToggleVibrate);
    AddClickEvent(_uiBtnModifyName, &UICommonSettingView::OpenRename);
    AddClickEvent(_uiBtnLanguage, &UICommonSettingView::OpenLanguage);
    AddClickEvent(_uiBtnTermsUse, &UICommonSettingView::OpenPolicy);
    AddClickEvent(_uiBtnPrivacyPolicy, &UICommonSettingView::OpenPolicy);
    AddClickEvent(_uiBtnReplay, {this, &UICommonSettingView::AskToQuit, false});
    AddClickEvent(_uiBtnHome, {this, &UICommonSettingView::AskToQuit, true});
    AddClickEvent(_uiBtnBackGround, &UICommonSettingView::OpenBackGround);
}

void UICommonSettingView::RegisterUIEvent() {
    // The rename dialog works on the same user record, so its event is the cue to read the name
    // again.
    AddEventListener<UIModifyNameView>(ScreenEvents::ModifyName.Name, {this, &UICommonSettingView::ShowName});
}

void UICommonSettingView::Refresh(const Args& args) {
    // A missing argument gives None, which is laid out like a level because only MainSetting
    // counts as home.
    _settingType = args.Find<SettingType>(0).value_or(SettingType::None);
    const bool atHome = _settingType == SettingType::MainSetting;
    _links->SetActive(atHome);
    _uiName->SetActive(atHome);
    _languageBtns->SetActive(atHome);
    _playBtns->SetActive(!atHome);
    // OnClose turns the shop back on under the same condition, so the two must change together.
    if (atHome) UITopBannerView::I()->SetShopActive(false);

    ShowName();
    ShowSwitches();
    _uiTxtUserId->SetText("ID:" + Device::UniqueId());
    _uiTxtVersion->SetText(
        Format("v.{0}.{1}", Device::AppVersion(), AssetBundleVersion::Instance().LastestAssetVersion()));
    // Comes after the groups and texts are set, since they decide what the layout has to fit.
    Layout::Rebuild(_uiPanel);

    const bool isDebug = FrameworkSetting::Setting().IsDebug;
    _uiGM->SetActive(isDebug);
    if (isDebug) Bind<DebugPanel>(_uiGM);
}

void UICommonSettingView::ShowName() {
    _uiPlayerName->SetText(DB::User().Name());
}

void UICommonSettingView::ShowSwitches() {
    const User& user = DB::User();
    // These nodes mark a switch as off, so each is shown when its setting is false.
    _uiSoundClose->SetActive(!user.IsOpenSound());
    _uiMusicClose->SetActive(!user.IsOpenMusic());
    _uiVibrateClose->SetActive(!user.BVibrate);
}

void UICommonSettingView::OnClose() {
    if (_settingType == SettingType::MainSetting) UITopBannerView::I()->SetShopActive(true);
    UIEvent::DispatchEvent<UICommonSettingView>(EVENT_CLOSE);
    UIDialogManager::Instance().Close(this, DialogAniType::FadeMoveOut);
}

void UICommonSettingView::ToggleSound() {
    DB::User().SetIsOpenSound(!DB::User().IsOpenSound());
    ShowSwitches();
}

void UICommonSettingView::ToggleMusic() {
    // Worked out once before the write, because the branch below needs the new state.
    const bool on = !DB::User().IsOpenMusic();
    DB::User().SetIsOpenMusic(on);
    ShowSwitches();
    if (on) {
        SoundExtend::PlayBackGroundSound(SoundId::Music, true);
    } else if (SoundManager::Instance().IsBgmPlaying()) {
        SoundManager::Instance().PauseBgm();
    }
}

void UICommonSettingView::ToggleVibrate() {
    DB::User().BVibrate = !DB::User().BVibrate;
    ShowSwitches();
}

void UICommonSettingView::OpenRename() {
    UIModifyNameView::Open();
}

void UICommonSettingView::OpenLanguage() {
    UIDialogManager::Instance().Show<UISelectLanguageView>();
}

void UICommonSettingView::OpenBackGround() {
    // Goes through OnClose so that EVENT_CLOSE is sent before the next dialog opens.
    OnClose();
    UIDialogManager::Instance().Show<UIBackGroundSettingView>();
}

void UICommonSettingView::OpenPolicy() {
    Device::OpenUrl(FrameworkSetting::Setting().PolicyUrl);
}

// Replay passes false and home passes true; the quit dialog receives the value as its argument.
void UICommonSettingView::AskToQuit(bool toHome) {
    UIDialogManager::Instance().Close(this);
    UIDialogManager::Instance().Show<UIQuitTipView>(DialogAniType::MoveIn, {toHome});
}

}  // namespace HotFix
