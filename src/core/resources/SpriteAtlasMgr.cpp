/*
 * Resolves a bare sprite name to its atlas, then takes the sprite out of that atlas.
 * `ReloadAtlasInfo` builds the index from the components on the root of
 * "Atlas/AtlasInfoFile.prefab"; the lookups by bare name depend on it, while those given an atlas
 * name do without.
 */
#include "core/resources/SpriteAtlasMgr.h"

#include "core/resources/ResourceManager.h"
#include "core/resources/SpriteAtlasInfo.h"
#include "engine/scene/Registry.h"

namespace VFramework::Core {
namespace {

constexpr char SPRITE_ATLAS_INFO_FILE[] = "AtlasInfoFile";

}  // namespace

REGISTER_COMPONENT(SpriteAtlasInfo);

Task<> SpriteAtlasMgr::ReloadAtlasInfo() {
    // Cleared before the wait, so names are unknown during a reload and stay so if the index
    // cannot be loaded.
    _atlasDict.clear();
    const auto index =
        co_await ResourceManager::LoadAssetAsync<Template>(ResPathUtils::GetAtlasTemplate(SPRITE_ATLAS_INFO_FILE));
    if (!index) co_return;
    for (const Ref<Component>& component : index->Root()->Components()) {
        const auto atlas = component.As<SpriteAtlasInfo>();
        if (!atlas) continue;
        // When two atlases list the same name, the later component wins.
        for (const std::string& name : atlas->pngNames) _atlasDict[name] = atlas->key;
    }
}

Task<Ref<Sprite>> SpriteAtlasMgr::LoadSprite(const std::string& pngName) {
    const auto found = _atlasDict.find(pngName);
    // The other overload takes its strings by value, so a reload that clears the index cannot
    // disturb a load under way.
    return found == _atlasDict.end() ? Task<Ref<Sprite>>() : LoadSprite(found->second, pngName);
}

Task<Ref<Sprite>> SpriteAtlasMgr::LoadSprite(std::string atlasName, std::string pngName) {
    const auto atlas =
        co_await ResourceManager::LoadAssetAsync<SpriteAtlas>(ResPathUtils::GetSpriteAtlasPath(atlasName));
    co_return atlas ? atlas->GetSprite(pngName) : nullptr;
}

Ref<Sprite> SpriteAtlasMgr::LoadSpriteSync(const std::string& pngName) {
    const auto found = _atlasDict.find(pngName);
    return found == _atlasDict.end() ? nullptr : LoadSpriteSync(found->second, pngName);
}

Ref<Sprite> SpriteAtlasMgr::LoadSpriteSync(const std::string& atlasName, const std::string& pngName) {
    const auto atlas = ResourceManager::LoadAssetSync<SpriteAtlas>(ResPathUtils::GetSpriteAtlasPath(atlasName));
    return atlas ? atlas->GetSprite(pngName) : nullptr;
}

}  // namespace VFramework::Core
