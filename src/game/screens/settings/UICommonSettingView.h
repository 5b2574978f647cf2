/// The settings: switches for sound, music and vibration, and then either the name, language and policy links (at
/// home) or replay, home and background (in a level). Its one argument is the SettingType.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UICommonSettingView : public UIDialogView {
public:
    enum class SettingType { None, MainSetting, PlayGameSetting };

    /// The level may go on. Replay and home do not send it: the quit dialog decides.
    static constexpr auto EVENT_CLOSE = "EVENT_CLOSE";

    UICommonSettingView() : UIDialogView("uiCommonSetting") {}

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args& args) override;

    void ShowName();
    void ShowSwitches();

    void OnClose();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();
    void OpenRename();
    void OpenLanguage();
    void OpenBackGround();
    void OpenPolicy();
    void AskToQuit(bool toHome);

    Bound<Node> _uiPanel{this, "Root/Content/uiPanel"};
    Bound<Node> _uiGM{this, "Root/Content/uiGM"};
    Bound<Node> _uiName{this, "//uiName"};
    Bound<Node> _playBtns{this, "//PlayBtns"};
    Bound<Node> _languageBtns{this, "//LanguageBtns"};
    Bound<Node> _links{this, "//Links"};
    Bound<Node> _uiSoundClose{this, "//uiSoundClose"};
    Bound<Node> _uiMusicClose{this, "//uiMusicClose"};
    Bound<Node> _uiVibrateClose{this, "//uiVibrateClose"};
    Bound<Text> _uiPlayerName{this, "//uiPlayerName"};
    Bound<Text> _uiTxtUserId{this, "//uiTxtUserId"};
    Bound<Text> _uiTxtVersion{this, "//uiTxtVersion"};
    Bound<Button> _uiBtnClose{this, "//uiBtnClose"};
    Bound<Button> _uiBtnModifyName{this, "//uiBtnModifyName"};
    Bound<Button> _uiBtnSound{this, "//uiBtnSound"};
    Bound<Button> _uiBtnMusic{this, "//uiBtnMusic"};
    Bound<Button> _uiBtnVibrate{this, "//uiBtnVibrate"};
    Bound<Button> _uiBtnReplay{this, "//uiBtnReplay"};
    Bound<Button> _uiBtnHome{this, "//uiBtnHome"};
    Bound<Button> _uiBtnBackGround{this, "//uiBtnBackGround"};
    Bound<Button> _uiBtnLanguage{this, "//uiBtnLanguage"};
    Bound<Button> _uiBtnTermsUse{this, "//uiBtnTermsUse"};
    Bound<Button> _uiBtnPrivacyPolicy{this, "//uiBtnPrivacyPolicy"};

    SettingType _settingType = SettingType::None;
};

}  // namespace HotFix
