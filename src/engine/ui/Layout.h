/// Sizes and places nodes by rule at the end of each frame: widths from the leaves up and then from the top down, and
/// heights likewise, so that a wrapped text knows its width before it is asked for its height.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace Layout {
/// Brings every layout at and below `root` up to date now.
void Rebuild(const Ref<Node>& root);
/// What the node would like along an axis (0 is x): the wish of its layout element, layout group or text, else its
/// size.
float PreferredSize(const Node& node, int axis);
}  // namespace Layout

/// The base of the components that take part in layout.
class LayoutRule : public Component {
public:
    /// Sizes its own node, after everything below it was fitted.
    virtual void Fit(int /*axis*/) {}
    /// Sizes and places, after everything above it was arranged. Without `force` it may skip what has not changed.
    virtual void Arrange(int /*axis*/, bool /*force*/) {}

protected:
    void SetSizeAlong(int axis, float size) const;
    void OnEnable() override;
    void OnDisable() override;
};

/// Overrides what its node asks of the layout group above it.
class LayoutElement : public Component {
public:
    RECORD_EXTENDS(LayoutElement, Component);
    FIELD(bool, ignoreLayout, false);
    FIELD(Vec2, preferred, -1.f, -1.f);  ///< below 0: no wish along that axis
    FIELD(Vec2, flexible, 0.f, 0.f);     ///< its share of the room left over
};

/// Gives its node the size that its layout group or text prefers.
class ContentSizeFitter : public LayoutRule {
public:
    RECORD_EXTENDS(ContentSizeFitter, LayoutRule);
    FIELD(bool, horizontal, false);
    FIELD(bool, vertical, false);

    void Fit(int axis) override;
};

/// Keeps its node's shape while it fits into, or covers, its parent.
class AspectRatioFitter : public LayoutRule {
public:
    RECORD_EXTENDS(AspectRatioFitter, LayoutRule);
    FIELD(float, aspectRatio, 0.f);  ///< width over height; 0: that of the node's sprite
    FIELD(bool, cover, false);

    void Arrange(int axis, bool force) override;
};

}  // namespace Engine
