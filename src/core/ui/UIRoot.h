#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace VFramework::Core {

/// The root of the whole interface: its camera, its canvas, the four layers from back to front, and the node that
/// holds the sound players.
class UIRoot : public Component {
public:
    RECORD_EXTENDS(UIRoot, Component);

    /// Builds the root from its template, as the boot does. Throws when the template is missing.
    static Ref<UIRoot> Create();
    /// Empty before the root exists.
    static Ref<UIRoot> Instance();

    Ref<Camera> UICamera;
    Ref<Canvas> UICanvas;
    Ref<Node> UIRootBottom;
    Ref<Node> UIRootMiddle;
    Ref<Node> UIRootTop;
    Ref<Node> UIRootGuide;
    Ref<Node> UIRootSound;

private:
    void Awake() override;
};

}  // namespace VFramework::Core
