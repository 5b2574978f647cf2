/*
 * Turns the state of the pointer into calls on the handlers of nodes. Press finds the node under
 * the pointer and climbs from it to the nearest ancestors that handle a press and a drag. Move and
 * Release then address those remembered nodes, wherever the pointer has gone since, and Release
 * forgets them. Send delivers a call to all handlers of the gesture on one node.
 */
#include "engine/ui/EventSystem.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectUtility.h"

namespace Engine {
namespace {

template <class T>
Ref<T> Running(const Node& node) {
    const Ref<T> component = node.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

bool Covers(const Node& node, Vec2 screen, float padding = 0) {
    const Vec3 scale = node.WorldScale();
    // A node flattened to nothing has no local point to compute.
    if (scale.x == 0 || scale.y == 0) return false;
    const auto point = RectUtility::ScreenPointToLocalPoint(node, screen);
    const Rect rect = node.GetRect();
    // The padding widens the rectangle on all sides, in the node's own units.
    return point && Rect::FromCorners(rect.Min() - padding, rect.Max() + padding).Contains(*point);
}

bool StopsPointer(const Node& node, Vec2 screen) {
    return std::ranges::any_of(node.Components(), [&](const Ref<Component>& component) {
        if (!component || !component->IsActiveAndEnabled()) return false;
        if (const auto graphic = component.As<Graphic>()) return graphic->raycastTarget && Covers(node, screen);
        // A handler for the wheel alone does not stop the pointer, so what lies behind it can
        // still be pressed.
        const auto handler = component.As<PointerHandler>();
        return handler && (handler->Handles(Gesture::Press) || handler->Handles(Gesture::Drag)) &&
               Covers(node, screen, handler->hitPadding);
    });
}

bool LetsThrough(const Node& node, Vec2 screen) {
    // Excludes the whole subtree, as HitWithin then never looks at the children. A mask does so
    // only outside its rectangle.
    if (const auto group = Running<CanvasGroup>(node); group && !group->blocksRaycasts) return true;
    return Running<RectMask>(node) && !RectUtility::ScreenRect(node).Contains(screen);
}

Ref<Node> HitWithin(const Ref<Node>& node, Vec2 screen) {
    if (LetsThrough(*node, screen)) return nullptr;
    // Later children are drawn on top, so they are asked first, and the node itself last. Its own
    // rectangle does not limit them: a child that sticks out can be hit there.
    for (const auto& child : node->Children() | std::views::reverse) {
        // An inner canvas has its own place in the drawing order.
        if (!child || !child->IsActive() || Running<Canvas>(*child)) continue;
        if (auto hit = HitWithin(child, screen)) return hit;
    }
    return StopsPointer(*node, screen) ? node : nullptr;
}

Ref<PointerHandler> HandlerOf(const Ref<Component>& component, Gesture gesture) {
    const auto handler = component.As<PointerHandler>();
    // Asks only whether the component itself is enabled, not whether its node is active, which is
    // how a hidden node still gets its release.
    return handler && handler->IsEnabled() && handler->Handles(gesture) ? handler : nullptr;
}

}  // namespace

Ref<Node> EventSystem::HitTest(Vec2 screen) {
    for (const auto& canvas : Canvas::All() | std::views::reverse) {
        if (auto hit = HitWithin(canvas->GetNode(), screen)) return hit;
    }
    return nullptr;
}

Ref<Node> EventSystem::Receiver(const Ref<Node>& hit, Gesture gesture) {
    // A hit on a label inside a button climbs to the button this way. A null hit gives null.
    for (Ref<Node> node = hit; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (HandlerOf(component, gesture)) return node;
        }
    }
    return nullptr;
}

void EventSystem::Dispatch() {
    // Has to come before the old position is overwritten.
    _event.delta = Input::PointerPosition() - _event.position;
    _event.position = Input::PointerPosition();
    _event.wheel = Input::Wheel();
    if (Input::WasPointerPressed()) {
        Press();
    } else if (_event.IsMoving()) {
        Move();
    }
    // Not an else branch, so a press and release seen in the same call both arrive, in that order.
    if (Input::WasPointerReleased()) Release();
    if (_event.wheel != Vec2(0)) {
        Send(Receiver(HitTest(_event.position), Gesture::Wheel), Gesture::Wheel, &PointerHandler::OnWheel);
    }
}

void EventSystem::Press() {
    _event.delta = Vec2(0);
    _event.pressPosition = _event.position;
    const Ref<Node> hit = HitTest(_event.position);
    // The two may differ: for a button inside a scrolling list, the button gets the press and the
    // list the drag.
    _pressed = Receiver(hit, Gesture::Press);
    _dragged = Receiver(hit, Gesture::Drag);
    Send(_pressed, Gesture::Press, &PointerHandler::OnPointerDown);
    Send(_dragged, Gesture::Drag, &PointerHandler::OnDragPossible);
}

void EventSystem::Move() {
    // A hidden node gets no more drag calls, but _dragging stays set, so Release still ends its
    // drag.
    if (!_dragged || !_dragged->IsActiveInHierarchy()) return;
    if (!_dragging) {
        // Until the pointer has gone this far from where it was pressed, a slight tremble stays a
        // click.
        if (glm::distance(_event.position, _event.pressPosition) < kDragThreshold) return;
        _dragging = true;
        Send(_dragged, Gesture::Drag, &PointerHandler::OnBeginDrag);
        // When another node takes over the drag, the pressed one is let go now, and clearing it
        // rules out a click later. A node that handles both keeps its press.
        if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), Gesture::Press, &PointerHandler::OnPointerUp);
    }
    Send(_dragged, Gesture::Drag, &PointerHandler::OnDrag);
}

void EventSystem::Release() {
    // The members are cleared before handlers run, and the local references keep the nodes for the
    // calls below.
    const Ref<Node> pressed = std::exchange(_pressed, nullptr), dragged = std::exchange(_dragged, nullptr);
    // Decided before OnPointerUp, whose handlers may move or hide what is under the pointer.
    // Comparing receivers rather than hits lets a press on a button's label and a release on its
    // icon count as a click.
    const bool clicked = pressed && pressed == Receiver(HitTest(_event.position), Gesture::Press);
    Send(pressed, Gesture::Press, &PointerHandler::OnPointerUp);
    if (clicked) Send(pressed, Gesture::Press, &PointerHandler::OnPointerClick);
    // Only a drag that passed the threshold gets an end, matching its OnBeginDrag.
    if (std::exchange(_dragging, false)) Send(dragged, Gesture::Drag, &PointerHandler::OnEndDrag);
}

// A node hidden since the press still hears of the release, so that it does not come back looking pressed.
void EventSystem::Send(const Ref<Node>& node, Gesture gesture, Call call) const {
    // The index and the size read anew each time keep the loop valid when the list grows.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {  // Handlers may add components.
        if (const auto handler = HandlerOf(node->Components()[i], gesture)) Guarded([&] { (*handler.*call)(_event); });
    }
}

}  // namespace Engine
