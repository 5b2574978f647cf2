/// Conversions among the world, the screen (pixels from the bottom left) and a node's rectangle. Without a camera they
/// go through the canvas that the node is under.
#pragma once

#include "engine/render/Camera.h"

namespace Engine::RectUtility {

/// Without a camera: through the topmost canvas.
Vec2 WorldToScreenPoint(const Ref<Camera>& camera, Vec3 world);

/// The point of the rectangle's plane under `screen`; none when the ray misses the plane.
std::optional<Vec3> ScreenPointToWorldPoint(const Node& rect, Vec2 screen, const Ref<Camera>& camera = {});
std::optional<Vec2> ScreenPointToLocalPoint(const Node& rect, Vec2 screen, const Ref<Camera>& camera = {});
bool ContainsScreenPoint(const Node& rect, Vec2 screen, const Ref<Camera>& camera = {});

/// The upright box around `rect` after `transform`.
Rect Bounds(const Rect& rect, const Mat4& transform);
/// The upright box of pixels around the node's rectangle.
Rect ScreenRect(const Node& rect, const Ref<Camera>& camera = {});

}  // namespace Engine::RectUtility
