/// The older localization components, for templates that still carry them. New templates use `LanguageText`.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VFramework::Core {

/// Shows the older table's text of `LanguageID`; with an id of 0 the authored text stays.
class LocationText : public Component {
public:
    RECORD_EXTENDS(LocationText, Component);
    FIELD(int, LanguageID);

    /// `ext` follows the text. Does nothing when the id is the current one.
    void SetLanguageID(int languageId, std::string ext);

private:
    void Awake() override;
    void OnDestroy() override;
    void ShowText();

    std::string _extContent;
};

/// Shows the sprite `ImageName` + "_cn" at its own size.
class LocationImage : public Component {
public:
    RECORD_EXTENDS(LocationImage, Component);
    FIELD(std::string, ImageName);

private:
    void Awake() override;
};

/// The older table, which is empty, and the live `LocationText` components by the `std::hash` of their text's Ref.
class LocationManager {
public:
    static bool TodoGetLocationTextByHashCode(size_t hashCode, Ref<LocationText>& locationText);

private:
    friend class LocationText;

    std::string TextOf(int id) const;

    OrderedMap<int, std::string> _texts;
    OrderedMap<size_t, Ref<LocationText>> _components;
};

}  // namespace VFramework::Core
