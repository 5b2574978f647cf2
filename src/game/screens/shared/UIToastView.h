/// Short messages that rise from the middle of the screen and fade within a second. Any number may be up at once.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIToastView : public UIBaseView {
public:
    static constexpr auto UIEventNameShowToast = "UIEvent_ShowToast";

    struct Param {
        std::string Txt;
        bool IsLanguage = false;  // Txt is a text's id
    };

    static Ref<UIToastView> Create(const Args& args = {});
    static void ShowByLanguageId(const std::string& languageId);
    static void ShowByText(const std::string& txt);

private:
    void RegisterUIEvent() override;
    void ShowToast(const BaseEvent& event);
    Ref<Node> TakeToast();
    void Recycle(const Ref<Node>& toast);

    Bound<Node> _uiToastTemplate{this, "uiToastTemplate"};
    std::vector<Ref<Node>> _pool;
};

}  // namespace HotFix
