// How every button of the game answers: it shrinks and sounds on the press, and acts on the click.
#pragma once

#include "framework/Prelude.h"

namespace Engine {
class Button;
enum class PointerTrigger;
}  // namespace Engine

namespace VFramework::HotFix {

class UIBaseView;

struct ClickOptions {
    static constexpr int kButtonSound = 1000;

    /// Without the animation there is no sound either.
    bool enableAni = true;
    float scale = 0.9f;
    bool enableSound = true;
    int soundId = kButtonSound;
};

class UIBaseViewExtensions {
public:
    /// The click is ignored while `view` is a dialog that is opening or closing.
    static void AddClickEvent(const Ref<Button>& button, const Ref<UIBaseView>& view, Action<> action,
                              ClickOptions options = {});
    static void BindView(const Ref<Button>& button, const Ref<UIBaseView>& view);
    static void AddClickAnimation(const Ref<Button>& button, ClickOptions options = {});
    static void AddTriggerEvent(const Ref<Button>& button, PointerTrigger trigger, Action<> action);
    /// Takes away the click listeners and the press animation.
    static void RemoveAllEvent(const Ref<Button>& button);
};

class ButtonExtend {
public:
    static void SetInteractable(const Ref<Button>& button, bool interactable);
};

}  // namespace VFramework::HotFix
