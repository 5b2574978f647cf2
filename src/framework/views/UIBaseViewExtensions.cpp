/*
 * Wires a button's click, press animation and sound, and records the button with its view. The
 * record in Buttons lets the view end the button's tweens when it is destroyed and clear its
 * listeners when it is unbound. Click and animation are separate listeners: the click goes through
 * onClick, the animation through the PointerEvents component of the button's node.
 */
#include "framework/views/UIBaseViewExtensions.h"

#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "framework/sound/SoundExtend.h"
#include "framework/views/UIBaseView.h"

namespace VFramework::HotFix {
namespace {

void SquashTo(const Ref<Node>& node, Vec3 scale) {
    // Without this, a quick release would leave the shrinking and growing tweens working on the
    // same scale. It ends the node's other tweens as well.
    node->KillTweens();
    node->ScaleTo(scale, 100ms).SetEase(Ease::Linear);
}

}  // namespace

void UIBaseViewExtensions::AddClickEvent(const Ref<Button>& button, const Ref<UIBaseView>& view, Action<> action,
                                         ClickOptions options) {
    // Turns off the button's own transition, which leaves the feedback to the press animation.
    button->transition = Transition::None;
    BindView(button, view);
    button->onClick.Add([view, action = std::move(action)] {
        // A click wired without a view always acts; one wired with a view acts only while that
        // view is alive and accepts clicks.
        if (!view.Get() || (view && !view->IgnoresClicks())) action();
    });
    if (options.enableAni) AddClickAnimation(button, options);
}

void UIBaseViewExtensions::BindView(const Ref<Button>& button, const Ref<UIBaseView>& view) {
    if (view) view->Buttons.push_back(button);
}

void UIBaseViewExtensions::AddClickAnimation(const Ref<Button>& button, ClickOptions options) {
    // Read once at wiring, so the button must have its final size by then. A scale of 1.2 shrinks
    // to 1.08 at the default 0.9 and returns to 1.2.
    const Vec3 restingScale = button->GetNode()->LocalScale();
    AddTriggerEvent(button, PointerTrigger::Down, [=] {
        if (!button->interactable) return;
        SquashTo(button->GetNode(), restingScale * options.scale);
        if (options.enableSound) SoundExtend::PlaySound(options.soundId);
    });
    AddTriggerEvent(button, PointerTrigger::Up, [=] {
        if (button->interactable) SquashTo(button->GetNode(), restingScale);
    });
}

void UIBaseViewExtensions::AddTriggerEvent(const Ref<Button>& button, PointerTrigger trigger, Action<> action) {
    button->GetNode()->GetOrAddComponent<PointerEvents>()->Add(trigger, std::move(action));
}

void UIBaseViewExtensions::RemoveAllEvent(const Ref<Button>& button) {
    if (!button) return;
    button->onClick.Clear();
    // Clears all pointer triggers on the node, including those added directly through
    // AddTriggerEvent.
    if (const auto triggers = button->GetComponent<PointerEvents>()) triggers->Clear();
}

void ButtonExtend::SetInteractable(const Ref<Button>& button, bool interactable) {
    button->interactable = interactable;
}

}  // namespace VFramework::HotFix
