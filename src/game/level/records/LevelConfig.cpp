/*
 * Loads a board shape by id from a JSON asset, and turns to one fixed shape when the wanted one is
 * unusable.
 */
#include "game/level/records/LevelConfig.h"

#include "core/Logger.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Json.h"
#include "game/player/RuntimeUtils.h"

namespace HotFix {
namespace {

constexpr auto FallbackShapeId = "Level_00001";

std::optional<LevelConfig> Read(const std::string& shapeId) {
    const std::string path = RuntimeUtils::GetLevelShapePath(shapeId);
    const auto file = ResourceManager::LoadAssetSync<TextAsset>(path);
    auto shape = file ? TryParseJson<LevelConfig>(file->text) : std::nullopt;
    // A shape without balloons is refused just like a missing file or bad JSON.
    if (shape && shape->BalloonCount() > 0) return shape;
    Logger::LogError("The level shape " + path + " cannot be read");
    return std::nullopt;
}

}  // namespace

LevelConfig LevelConfig::Load(const std::string& shapeId) {
    auto shape = Read(shapeId);
    if (!shape) shape = Read(FallbackShapeId);
    if (!shape) throw std::runtime_error("there is no level shape to play for " + shapeId);
    // The move is needed because *shape is an lvalue, which would otherwise be copied with all its
    // layers.
    return std::move(*shape);
}

int LevelConfig::BalloonCount() const {
    size_t count = 0;
    for (const auto& [key, balloons] : Layers) count += balloons.size();
    return static_cast<int>(count);
}

}  // namespace HotFix
