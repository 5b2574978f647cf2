/*
 * Fills a text from the language table and refills it when the language changes. The first fill
 * waits for `Load`; after that the change handler calls `SetText` again, which rebuilds the string
 * from the stored id, prefix and suffix.
 */
#include "core/localization/LanguageText.h"

#include "core/localization/LangMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace VFramework::Core {

REGISTER_COMPONENT(LanguageText);

Task<> LanguageText::FollowLanguage() {
    co_await LangMgr::Instance().Load();
    // The component can be destroyed during the wait. `OnDestroy` has then already run, so a
    // handler registered now would never be removed by it.
    if (IsDestroyed()) co_return;
    SetText();
    LangMgr::RegisterEvent({this, &LanguageText::OnLanguageChanged});
}

void LanguageText::OnDestroy() {
    LangMgr::RemoveEvent({this, &LanguageText::OnLanguageChanged});
}

void LanguageText::SetLanguageID(std::string languageID) {
    LanguageID = std::move(languageID);
    SetText();
}

void LanguageText::SetText() {
    if (LanguageID.empty()) return;
    if (const auto view = GetComponent<Text>()) view->SetText(Prefix + LangMgr::GetTxt(LanguageID) + Suffix);
}

void LanguageText::SetText(const std::string& text, std::string prefix, std::string suffix) {
    const auto view = GetComponent<Text>();
    if (!view) return;
    Prefix = std::move(prefix);
    Suffix = std::move(suffix);
    view->SetText(Prefix + text + Suffix);
}

}  // namespace VFramework::Core
