#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace Engine {
class Camera;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace VFramework::HotFix {

/// Converts points among the world, the screen and rectangles, through the interface's camera unless one is given.
class TransformUtility {
public:
    static Vec2 UGUIWorldToScreenPoint(Vec3 worldPos);
    /// Through the main camera, which is the 3D scene's.
    static Vec2 WorldToScreenPoint(Vec3 worldPoint);
    static Vec2 WorldToScreenPoint(const Ref<Camera>& cam, Vec3 worldPoint);

    /// Nothing when the ray misses the rectangle's plane.
    static std::optional<Vec2> ScreenPointToLocalPointInRectangle(const Ref<Node>& rect, Vec2 screenPoint,
                                                                  const Ref<Camera>& cam = {});
    static std::optional<Vec3> ScreenPointToWorldPointInRectangle(const Ref<Node>& rect, Vec2 screenPoint,
                                                                  const Ref<Camera>& cam = {});
};

class UIUtils {
public:
    /// The canvas in its own units.
    static float GetWidth();
    static float GetHeight();

    /// Shows exactly `childCount` children, copying `model` (by default the first child) when there are too few.
    static void CreatChild(const Ref<Node>& container, int childCount, const Ref<Node>& model = nullptr);
    /// Sets every child active or inactive.
    static void HideChildren(const Ref<Node>& container, bool active);

    /// Replaces the toggle's listeners.
    static void AddListener(const Ref<Toggle>& toggle, Action<bool> handler);
    /// Replaces the listeners of the group's toggles with one that reports the index of the toggle turned on.
    static void AddListener(const Ref<ToggleGroup>& toggleGroup, Action<int> handler);
};

}  // namespace VFramework::HotFix
