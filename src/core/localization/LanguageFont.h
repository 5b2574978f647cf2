#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace VFramework::Core {

/// Gives the text on its node a font size by language, once, when it is created. A size of 0 keeps the authored one.
class LanguageFont : public Component {
public:
    RECORD_EXTENDS(LanguageFont, Component);
    FIELD(int, EN);
    FIELD(int, RU);
    FIELD(int, JP);
    FIELD(int, KR);
    FIELD(int, SP);
    FIELD(int, IDN);
    FIELD(int, IN);
    FIELD(int, TH);
    FIELD(int, ZH_CN);
    FIELD(int, ZH_TW);

    void SetFontSize(Text& view) const;

private:
    void Awake() override { ApplyWhenLoaded(); }
    Task<> ApplyWhenLoaded();
    int SizeFor(int language) const;
};

}  // namespace VFramework::Core
