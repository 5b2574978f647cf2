/*
 * Turns a settings name into a file name, "FrameworkSetting" into "FrameworkSetting.json", and
 * parses the text anew on each call.
 */
#include "core/settings/SettingsAsset.h"

#include "engine/assets/Assets.h"

namespace VFramework::Core {

std::optional<Json> FindSettingsAsset(const std::string& name) {
    const std::string path = name + ".json";
    if (!Assets::Exists(path)) return std::nullopt;
    return std::make_optional(Json::parse(Assets::Load<TextAsset>(path)->text));
}

}  // namespace VFramework::Core
