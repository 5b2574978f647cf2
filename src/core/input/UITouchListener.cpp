/*
 * Polls the pointer each frame and follows a touch from its press inside the rectangle to its
 * release, with `_touchBegan` marking one under way. The rectangle is tested in screen pixels
 * through the UI camera, which `Start` looks up; without that camera no touch begins.
 */
#include "core/input/UITouchListener.h"

#include "engine/App.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"

namespace VFramework::Core {

REGISTER_COMPONENT(UITouchListener);

void UITouchListener::Start() {
    if (const auto node = Scene::Find("UIRoot/UICamera")) _uiCamera = node->GetComponent<Camera>();
}

void UITouchListener::Update() {
    const Vec3 pointer(Input::PointerPosition(), 0);
    if (Input::WasPointerPressed() && IsInside(pointer)) {
        _touchBegan = true;
        OnTouchBegin(pointer);
    }
    // A touch that has begun goes on reporting moves even outside the rectangle; only the release
    // asks again where the pointer is.
    if (!_touchBegan) return;
    if (Input::IsPointerHeld()) OnTouchMove(pointer);
    if (Input::WasPointerReleased()) {
        _touchBegan = false;
        (IsInside(pointer) ? OnTouchEnd : OnTouchCancel)(pointer);
    }
}

bool UITouchListener::IsInside(Vec2 pointer) const {
    constexpr float ReferenceWidth = 768;  // of this hit test alone, not of the canvas
    if (!_uiCamera) return false;
    const Vec2 distance = glm::abs(pointer - Vec2(_uiCamera->WorldToScreenPoint(GetNode()->Position())));
    // Half the size, scaled by the screen's width on both axes: on a screen 1536 wide, a node 100
    // wide reaches 100 pixels to either side.
    const Vec2 reach = GetNode()->SizeDelta() * (Screen::Width() / ReferenceWidth * 0.5f);
    return distance.x <= reach.x && distance.y <= reach.y;
}

void UITouchListener::OnDestroy() {
    for (auto* event : {&OnTouchDown, &OnTouchUp, &OnClick}) event->Clear();
    for (auto* event : {&OnTouchBegin, &OnTouchMove, &OnTouchEnd, &OnTouchCancel}) event->Clear();
}

}  // namespace VFramework::Core
