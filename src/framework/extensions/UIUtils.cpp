/*
 * Converts points between world, screen and rectangle space, and offers small helpers for the
 * canvas size, child lists and toggles. The conversions and sizes read the camera and canvas from
 * the UI root, which must exist by then. The helpers keep no state; what they change is the
 * children and listeners of the nodes they are given.
 */
#include "framework/extensions/UIUtils.h"

#include "core/ui/UIRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Toggle.h"

namespace VFramework::HotFix {
namespace {

Ref<Camera> OrUICamera(const Ref<Camera>& camera) {
    return camera ? camera : UIRoot::Instance()->UICamera;
}

}  // namespace

// Sets z to 0 before projecting, so the depth of the given point has no influence on the result.
Vec2 TransformUtility::UGUIWorldToScreenPoint(Vec3 worldPos) {
    return WorldToScreenPoint(UIRoot::Instance()->UICamera, {worldPos.x, worldPos.y, 0});
}

Vec2 TransformUtility::WorldToScreenPoint(Vec3 worldPoint) {
    return WorldToScreenPoint(Camera::Main(), worldPoint);
}

// Passes the camera on as given; unlike the two conversions from the screen, it does not replace a
// null one with the interface's camera.
Vec2 TransformUtility::WorldToScreenPoint(const Ref<Camera>& cam, Vec3 worldPoint) {
    return RectUtility::WorldToScreenPoint(cam, worldPoint);
}

std::optional<Vec2> TransformUtility::ScreenPointToLocalPointInRectangle(const Ref<Node>& rect, Vec2 screenPoint,
                                                                         const Ref<Camera>& cam) {
    return RectUtility::ScreenPointToLocalPoint(*rect, screenPoint, OrUICamera(cam));
}

std::optional<Vec3> TransformUtility::ScreenPointToWorldPointInRectangle(const Ref<Node>& rect, Vec2 screenPoint,
                                                                         const Ref<Camera>& cam) {
    return RectUtility::ScreenPointToWorldPoint(*rect, screenPoint, OrUICamera(cam));
}

float UIUtils::GetWidth() {
    return UIRoot::Instance()->UICanvas->GetNode()->Size().x;
}

float UIUtils::GetHeight() {
    return UIRoot::Instance()->UICanvas->GetNode()->Size().y;
}

// Surplus children are deactivated, not destroyed, and serve again later. With 3 children and a
// count of 5, two copies are made; a later count of 2 hides the last three. Without a model an
// empty container has no first child to copy, so it needs one.
void UIUtils::CreatChild(const Ref<Node>& container, int childCount, const Ref<Node>& model) {
    while (container->ChildCount() < childCount) (model ? model : container->Child(0))->Clone(container);
    for (int i = 0; i < container->ChildCount(); ++i) container->Child(i)->SetActive(i < childCount);
}

void UIUtils::HideChildren(const Ref<Node>& container, bool active) {
    // Iterates over a copy of the list, so a child that reacts to the switch by changing the
    // container's children does not disturb the loop.
    for (const Ref<Node>& child : std::vector(container->Children())) child->SetActive(active);
}

void UIUtils::AddListener(const Ref<Toggle>& toggle, Action<bool> handler) {
    // Clearing first lets a view bind again on each refresh without its handler running several
    // times per change.
    toggle->onValueChanged.Clear();
    toggle->onValueChanged.Add(std::move(handler));
}

void UIUtils::AddListener(const Ref<ToggleGroup>& toggleGroup, Action<int> handler) {
    int index = 0;
    for (const Ref<Toggle>& toggle : toggleGroup->GetNode()->GetComponentsInChildren<Toggle>()) {
        // Each toggle keeps its own index, fixed now in the order of the search, so toggles added
        // later need another call. The toggle being switched off is filtered out, so moving from
        // the first to the third reports only 2.
        AddListener(toggle, [handler, index = index++](bool isOn) {
            if (isOn) handler(index);
        });
    }
}

}  // namespace VFramework::HotFix
