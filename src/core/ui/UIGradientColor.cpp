/*
 * Recolours each vertex by its place between the lowest and highest vertex along the chosen axis.
 * Modify measures that range first, and Evaluate turns each place into a colour.
 */
#include "core/ui/UIGradientColor.h"

#include "engine/scene/Registry.h"

namespace VFramework::Core {

REGISTER_COMPONENT(UIGradientColor);

void UIGradientColor::Modify(Geometry& geometry) {
    if (geometry.vertices.empty() || gradient.empty()) return;
    const auto coordinate = [axis = GradientType == Type::Vertical ? 1 : 0](const Vertex& v) {
        return v.position[axis];
    };
    const auto [lowest, highest] = std::ranges::minmax(geometry.vertices, {}, coordinate);
    const float min = coordinate(lowest);
    const float span = coordinate(highest) - min;
    for (Vertex& vertex : geometry.vertices) vertex.color = Evaluate((coordinate(vertex) - min) / span - Offset);
}

Color UIGradientColor::Evaluate(float at) const {
    const size_t last = gradient.size() - 1;
    // With three colours, 0.75 gives position 1.5, halfway from the second to the third. At 1 the
    // next key is held at the last one. Places that the offset pushes out of range take an end
    // colour.
    const float position = Clamp01(at) * last;
    const auto key = static_cast<size_t>(position);
    return Lerp(gradient[key], gradient[std::min(key + 1, last)], position - key);
}

}  // namespace VFramework::Core
