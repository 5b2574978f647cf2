/*
 * Scales the orthographic size of the camera on its node when it wakes, leaving the size alone on
 * screens no taller than the design.
 */
#include "core/ui/CameraAdjust.h"

#include "engine/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"

namespace VFramework::Core {

REGISTER_COMPONENT(CameraAdjust);

void CameraAdjust::Awake() {
    const Vec2 design = Canvas::kDesignSize;
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    const bool isTall = screen.y / screen.x > design.y / design.x;
    // Fits the safe area's width to the design width and takes the matching height, cut by the
    // share. The other case keeps the design height, so the camera is multiplied by exactly 1.
    const float height = isTall ? RoundToInt(design.x / safe.width * safe.height * _share) : design.y;

    const Ref<Camera> camera = GetComponent<Camera>();
    camera->orthographicSize *= height / design.y;
    Log::Info(Format("CameraAdjust : width = {0}, height = {1}", Screen::Width(), Screen::Height()));
    Log::Info(Format("CameraAdjust : Rate = {0}", RoundToInt(screen.x / screen.y * 100) / 100.0));
    Log::Info(Format("CameraAdjust : orthographicSize {0}", camera->orthographicSize));
}

}  // namespace VFramework::Core
