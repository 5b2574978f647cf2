/*
 * Builds one row per language and applies the choice on Confirm. Refresh keeps the current
 * language in _lang, which marks its row and serves as the fallback.
 */
#include "game/screens/settings/UISelectLanguageView.h"

#include "engine/ui/Toggle.h"
#include "game/config/ConfigMgr.h"

namespace HotFix {

void UISelectLanguageView::ParseComponentExt() {
    AddClickEvent(_closeBtn, &UISelectLanguageView::OnClose);
    AddClickEvent(_comfirmBtn, &UISelectLanguageView::Confirm);
}

void UISelectLanguageView::Refresh(const Args&) {
    _lang = LangMgr::GetLanguage();
    int index = 0;
    for (const TLanguageList& language : Config().cfgTLanguageList) AddRow(language, index++);
}

void UISelectLanguageView::AddRow(const TLanguageList& language, int index) {
    const Ref<Node> row = _langItem->Clone(_langContent);
    row->SetName(Format("LangItem{0}", language.ID));
    row->SetActive(true);
    row->Find<Text>("LangText")->SetText(language.TEXT);

    // The toggle shows and hides the row's "Selected" by itself.
    const Ref<Toggle> toggle = row->GetComponent<Toggle>();
    // Set before the listener is added, so that marking the current language does not count as a
    // choice.
    toggle->SetIsOn(language.KEY == _lang);
    toggle->onValueChanged.Add({this, [this, index](bool) { _selectedIndex = index; }});
}

void UISelectLanguageView::Confirm() {
    // Ids have to run from 1 in table order: index 2 stands for id 3. With no choice the index is
    // -1, so id 0 is looked up, and if nothing is found the current language stays.
    const TLanguageList* chosen = Config().cfgTLanguageList.Find(_selectedIndex + 1);
    LangMgr::Setlanguage(chosen ? chosen->KEY : _lang);
    OnClose();
}

void UISelectLanguageView::OnClose() {
    UIDialogManager::Instance().Close(this);
}

}  // namespace HotFix
