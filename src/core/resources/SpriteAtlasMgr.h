/// Finds a sprite by its bare name, whichever atlas holds it. An unknown name gives an empty Ref, and so does every
/// name until `ReloadAtlasInfo` has run.
#pragma once

#include <unordered_map>

#include "core/Prelude.h"
#include "core/util/Singleton.h"
#include "engine/render/Sprite.h"

namespace VFramework::Core {

class SpriteAtlasMgr : public Singleton<SpriteAtlasMgr> {
public:
    Task<> ReloadAtlasInfo();

    Task<Ref<Sprite>> LoadSprite(const std::string& pngName);
    Task<Ref<Sprite>> LoadSprite(std::string atlasName, std::string pngName);
    Ref<Sprite> LoadSpriteSync(const std::string& pngName);
    Ref<Sprite> LoadSpriteSync(const std::string& atlasName, const std::string& pngName);

private:
    std::unordered_map<std::string, std::string> _atlasDict;
};

}  // namespace VFramework::Core
