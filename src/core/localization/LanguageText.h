#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VFramework::Core {

/// Keeps the text on its node in the player's language: `Prefix`, the text of `LanguageID`, `Suffix`.
class LanguageText : public Component {
public:
    RECORD_EXTENDS(LanguageText, Component);
    FIELD(std::string, LanguageID);
    FIELD(std::string, Prefix);
    FIELD(std::string, Suffix);

    void SetLanguageID(std::string languageID);
    /// Does nothing without an id.
    void SetText();
    /// Shows `text` as it stands between the new prefix and suffix, until the language next changes.
    void SetText(const std::string& text, std::string prefix, std::string suffix);

private:
    void Awake() override { FollowLanguage(); }
    void OnDestroy() override;
    Task<> FollowLanguage();
    void OnLanguageChanged() { SetText(); }
};

}  // namespace VFramework::Core
