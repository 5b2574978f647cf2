/// Where `ResourceManager` gets its assets from. An asset that cannot be had is an empty Ref.
#pragma once

#include "core/Prelude.h"
#include "engine/assets/Assets.h"

namespace VFramework::Core {

class IResourceLoader : public Object {
public:
    virtual Ref<Asset> LoadAssetSync(const std::string& path) = 0;
    virtual Task<Ref<Asset>> LoadAssetAsync(std::string path) = 0;
    virtual void UnloadRes(const std::string& path, bool isForce = false) = 0;
    virtual bool AssetExists(const std::string& path) = 0;
};

}  // namespace VFramework::Core
