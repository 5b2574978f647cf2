#pragma once

#include "core/Prelude.h"
#include "engine/ui/Graphic.h"

namespace VFramework::Core {

/// Replaces the colours of the graphic on its node with a gradient from its bottom to its top, or its left to its
/// right.
class UIGradientColor : public GeometryEffect {
public:
    NESTED_ENUM(Type, Vertical, Horizontal);

    RECORD_EXTENDS(UIGradientColor, GeometryEffect);
    FIELD(Type, GradientType);
    /// Shifts the gradient by this fraction of the graphic.
    FIELD(float, Offset);
    /// Colours at even steps.
    FIELD(std::vector<Color>, gradient);

    void Modify(Geometry& geometry) override;

private:
    Color Evaluate(float at) const;
};

}  // namespace VFramework::Core
