/*
 * Picks a font size for the text beside the component. Creation starts `ApplyWhenLoaded`, which
 * first awaits the language manager, because `GetLanguage` decides which field `SizeFor` reads.
 */
#include "core/localization/LanguageFont.h"

#include "core/localization/LangMgr.h"
#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace VFramework::Core {

REGISTER_COMPONENT(LanguageFont);

Task<> LanguageFont::ApplyWhenLoaded() {
    co_await LangMgr::Instance().Load();
    if (const auto view = GetComponent<Text>()) SetFontSize(*view);
}

void LanguageFont::SetFontSize(Text& view) const {
    // With JP at 28 and Japanese as the language, the text gets 28.0f. A size of 0, from an unset
    // field or from the `default` of a language without a case, such as French, skips the
    // assignment.
    if (const int size = SizeFor(LangMgr::GetLanguage())) view.fontSize = static_cast<float>(size);
}

int LanguageFont::SizeFor(int language) const {
    switch (static_cast<SystemLanguage>(language)) {
        case SystemLanguage::English: return EN;
        case SystemLanguage::Indonesian: return IDN;
        case SystemLanguage::Japanese: return JP;
        case SystemLanguage::Korean: return KR;
        case SystemLanguage::Russian: return RU;
        case SystemLanguage::Spanish: return SP;
        case SystemLanguage::Thai: return TH;
        case SystemLanguage::ChineseSimplified: return ZH_CN;
        case SystemLanguage::ChineseTraditional: return ZH_TW;
        case SystemLanguage::Hindi: return IN;
        default: return 0;
    }
}

}  // namespace VFramework::Core
