/*
 * Finds configuration files and reads their text, either at once or as a task. Both ways of
 * reading end in TextOf(), so a missing asset raises the same error.
 */
#include "framework/config/ConfigHelper.h"

#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"

namespace VFramework::HotFix {
namespace {

std::string TextOf(const Ref<TextAsset>& asset, const std::string& path) {
    if (!asset) throw std::runtime_error(path + " is missing");
    return asset->text;
}

}  // namespace

std::string ConfigHelper::GetPath(std::string_view name, const std::string& level) {
    const std::string path = ResPathUtils::GetConfigPath(std::string(name), level, ".json");
    // The fallback path is returned unchecked; if that file is missing too, the error comes from
    // reading it.
    return ResourceManager::AssetExists(path) ? path : ResPathUtils::GetConfigPath(std::string(name), "0", ".json");
}

Task<std::string> ConfigHelper::ReadAsync(std::string path) {
    // The path is taken by value because the coroutine still needs it after the wait, for the
    // error message.
    co_return TextOf(co_await ResourceManager::LoadAssetAsync<TextAsset>(path), path);
}

std::string ConfigHelper::ReadSync(const std::string& path) {
    return TextOf(ResourceManager::LoadAssetSync<TextAsset>(path), path);
}

void ConfigHelper::ThrowMalformed(std::string_view origin, const std::exception& cause) {
    throw std::runtime_error(fmt::format("{} is malformed: {}", origin, cause.what()));
}

}  // namespace VFramework::HotFix
