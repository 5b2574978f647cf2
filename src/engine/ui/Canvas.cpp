/*
 * Orders the enabled canvases for drawing and converts between pixels, canvas units and world
 * units. Fit runs on enabling and on each update: it finds a camera, centres the node on it and
 * scales the node so that one canvas unit covers ScaleFactor pixels. The conversions between world
 * and screen take the node's position as the middle of the screen, so they are right only after
 * Fit.
 */
#include "engine/ui/Canvas.h"

#include "engine/App.h"
#include "engine/render/Roster.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

Ref<Camera> FindCameraAmong(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        const Ref<Camera> camera = node->GetComponent<Camera>();
        if (camera && camera->orthographic) return camera;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

std::span<const Ref<Canvas>> Canvas::All() {
    auto& canvases = Roster<Canvas>::All();
    // Dead references go first, because `rank` follows each one.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    // False sorts before true, so background canvases come first, whatever their sorting order.
    const auto rank = [](const Ref<Canvas>& canvas) { return std::pair(!canvas->background, canvas->sortingOrder); };
    // An insertion sort keeps equals in the order of their enabling, and allocates nothing.
    for (auto next = canvases.begin(); next != canvases.end(); ++next)
        std::rotate(std::ranges::upper_bound(canvases.begin(), next, rank(*next), {}, rank), next, next + 1);
    return canvases;
}

Vec2 Canvas::Size() {
    return Screen::Size() / ScaleFactor();
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = Screen::Size() / kDesignSize;
    // The smaller ratio keeps the whole design area on screen. At 1080 x 2400 the ratios are 1 and
    // 1.25, so the factor is 1 and the canvas grows to 1080 x 2400 units.
    return std::min(ratio.x, ratio.y);
}

float Canvas::PixelsPerWorldUnit() const {
    const Ref<Camera> camera = WorldCamera();
    // The orthographic size is half the view's height: 5 on a screen 1920 pixels high gives 192
    // pixels to a unit.
    return camera ? Screen::Size().y / (2 * camera->orthographicSize) : ScaleFactor() * kUnitsPerWorldUnit;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    return Screen::Size() / 2.f + Vec2(world - GetNode()->Position()) * PixelsPerWorldUnit();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    // Undoes WorldToScreen, except for depth, which is taken from the canvas.
    return GetNode()->Position() + Vec3((screen - Screen::Size() / 2.f) / PixelsPerWorldUnit(), 0);
}

void Canvas::Fit() {
    const Ref<Node> node = GetNode(), parent = node->Parent();
    // Searches the siblings again only while no camera is held or the held one is gone. It has to
    // precede the scaling below, which depends on the camera.
    if (parent && !_camera) _camera = FindCameraAmong(parent->Children());
    const Vec3 centre = _camera ? Vec3(Vec2(_camera->GetNode()->Position()), 0) : Vec3(0);
    node->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node->SetPivot(Vec2(0.5f));
    node->SetSizeDelta(Size());
    // The division by the parent's scale makes the world scale come out right. Without a camera
    // that scale is 1 / 100.
    node->SetLocalScale(Vec3(ScaleFactor() / PixelsPerWorldUnit()) / (parent ? parent->WorldScale() : Vec3(1)));
    node->SetPosition(centre);
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(this);
    // Gives the node its size at once instead of at the first update.
    Fit();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
}

}  // namespace Engine
