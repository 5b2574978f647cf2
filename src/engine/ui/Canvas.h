/// The root of a user interface. It keeps its node the size of the screen in canvas units (1080 x 1920, grown along one
/// axis to the screen's shape) with the origin in the centre, and 100 canvas units to a world unit. With an
/// orthographic camera among its siblings it fills that camera's view instead, so the two always agree.
#pragma once

#include "engine/render/Camera.h"

namespace Engine {

class Canvas : public Drawable {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};
    static constexpr float kUnitsPerWorldUnit = 100;

    RECORD(Canvas);
    FIELD(bool, background, false);  ///< drawn behind the 3D scene
    FIELD(int, sortingOrder, 0);

    Canvas() : Drawable(Role::Canvas) {}

    /// The enabled canvases in drawing order, bottom first.
    static std::span<const Ref<Canvas>> All();
    /// The screen in canvas units.
    static Vec2 Size();
    /// Pixels to a canvas unit.
    static float ScaleFactor();

    Ref<Camera> WorldCamera() const { return _camera.Lock(); }
    float PixelsPerWorldUnit() const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;

    /// Follows the screen and the camera. It runs by itself each frame.
    void Fit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Fit(); }

    Weak<Camera> _camera;
};

}  // namespace Engine
