/// Looks along its node's forward axis. A perspective camera draws the meshes and graphics outside the canvases; an
/// orthographic one does the same unless a canvas follows it. Screen points are pixels from the bottom left, and their
/// z is the distance in front of the camera.
#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Drawable {
public:
    RECORD(Camera);
    FIELD(bool, orthographic, false);
    FIELD(float, orthographicSize, 9.6f);  ///< half the height, in world units
    FIELD(float, fieldOfView, 30.f);       ///< vertical, in degrees
    FIELD(float, nearClip, 0.3f);
    FIELD(float, farClip, 1000.f);
    FIELD(int, cullingMask, -1);  ///< a bit for each render layer that it draws

    Camera() : Drawable(Role::Camera) {}

    /// The perspective camera enabled last, if any.
    static Ref<Camera> Main();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    float PixelsPerUnit(float depth) const;
};

}  // namespace Engine
