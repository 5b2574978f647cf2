// The headers that nearly every file needs, compiled once.
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/Prelude.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine::Detail {

/// Never called. It uses the costliest templates, so that they are instantiated here and not again in each file.
inline Task<> InstantiateCommonTemplates(Json json, Action<> action) {
    json["list"] = FromJson<IntGrid>(json);
    json["texts"] = FromJson<StringList>(json);
    json["number"] = json.get<int64_t>() + json.get<int>() + json.get<float>() + json.get<bool>();
    json["text"] = fmt::format("{} {} {}", json.get<std::string>(), 1, 1.0f);
    Event<> event;
    event.Add(action);
    event();
    co_await WhenAll({Signal<>().Wait()});
}

}  // namespace Engine::Detail
