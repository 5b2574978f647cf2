/// The one place that knows where each kind of asset lies. Paths are relative to the bundles' asset root.
#pragma once

#include <string>

namespace VFramework::Core {

// Builds asset paths by joining a folder, a name and an extension; it does not check that the
// asset exists. Names come without an extension, except for `GetFontPath`, which adds none.
class ResPathUtils {
public:
    static std::string GetTemplatePath(const std::string& name) { return "Prefabs/" + name + ".prefab"; }
    static std::string GetUITemplate(const std::string& name) { return "UI/" + name + ".prefab"; }
    static std::string GetSoundPath(const std::string& name) { return "Sound/" + name + ".ogg"; }
    static std::string GetAtlasTemplate(const std::string& name) { return "Atlas/" + name + ".prefab"; }
    static std::string GetSpriteAtlasPath(const std::string& name) { return "Atlas/" + name + ".spriteAtlas"; }
    static std::string GetFontPath(const std::string& fontName) { return "Fonts/" + fontName; }

    static std::string GetConfigPath(const std::string& cfgName, const std::string& level = "0",
                                     const std::string& suffix = ".bytes") {
        // The level becomes part of the folder name: "Item" with the default level gives
        // "Configs/Config0/Item.bytes".
        return "Configs/Config" + level + "/" + cfgName + suffix;
    }

    static std::string GetLangConfigPath(const std::string& cfgName, const std::string& level = "0") {
        // The subfolder travels inside the name, so "Text" at level "2" gives
        // "Configs/Config2/LangSplit/Text.bytes".
        return GetConfigPath("LangSplit/" + cfgName, level);
    }
};

}  // namespace VFramework::Core
