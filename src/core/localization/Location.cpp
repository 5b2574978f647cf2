/*
 * Serves texts by numeric id and images by name for the older components. Each `LocationText` with
 * a text beside it enters itself in the shared `LocationManager` on creation and leaves on
 * destruction; lookups by hash code read that same map.
 */
#include "core/localization/Location.h"

#include "core/resources/SpriteAtlasMgr.h"
#include "core/util/StringExtensions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VFramework::Core {

REGISTER_COMPONENT(LocationText);
REGISTER_COMPONENT(LocationImage);

void LocationText::Awake() {
    if (const auto view = GetComponent<Text>()) {
        Single<LocationManager>()._components.emplace(std::hash<Ref<Text>>()(view), this);
    }
    ShowText();
}

void LocationText::OnDestroy() {
    auto& components = Single<LocationManager>()._components;
    // Searches by component, not by hash, so an entry that belongs to another component stays.
    for (const size_t hashCode : components.Keys()) {
        if (components.at(hashCode).Get() == this) components.erase(hashCode);
    }
}

void LocationText::SetLanguageID(int languageId, std::string ext) {
    // The exchange stores the new id and compares the old one in a single step. With an unchanged
    // id it returns before `ext` is stored, so the old extension stays.
    if (std::exchange(LanguageID, languageId) == languageId) return;
    _extContent = std::move(ext);
    ShowText();
}

void LocationText::ShowText() {
    const auto view = GetComponent<Text>();
    if (view && LanguageID != 0) view->SetText(Single<LocationManager>().TextOf(LanguageID) + _extContent);
}

void LocationImage::Awake() {
    const auto image = GetComponent<Image>();
    if (!image || !StringExtensions::IsValid(ImageName)) return;
    image->SetSprite(SpriteAtlasMgr::Instance().LoadSpriteSync(ImageName + "_cn"));
    // Must follow `SetSprite`, since the native size comes from the sprite.
    image->SetNativeSize();
}

bool LocationManager::TodoGetLocationTextByHashCode(size_t hashCode, Ref<LocationText>& locationText) {
    locationText = Single<LocationManager>()._components.GetOr(hashCode);
    return static_cast<bool>(locationText);
}

std::string LocationManager::TextOf(int id) const {
    // An id without a text shows itself with a marker: 12 gives "12缺失".
    return _texts.GetOr(id, std::to_string(id) + "缺失");
}

}  // namespace VFramework::Core
