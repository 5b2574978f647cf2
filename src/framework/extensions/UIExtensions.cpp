/*
 * Fades, recolours and grays interface nodes, counts a number up inside a text and makes room for
 * a screen notch. The two directional fades pass through one general fade, and graying loads a
 * material and hands it on to the images below the node. The colour setters take a target that may
 * hold no text, and then do nothing. Nothing is stored here between calls: state lives in the
 * nodes' components and in the tweens started on them.
 */
#include "framework/extensions/UIExtensions.h"

#include "core/localization/LangMgr.h"
#include "core/localization/Location.h"
#include "core/resources/ResourceManager.h"
#include "engine/App.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VFramework::HotFix {

// The alpha is set at once, before the tween starts, so the node does not stay at its old opacity
// until the first step. The callback is queued behind the fade.
void UIExtensions::DoFade(const Ref<Node>& target, float from, float to, Seconds time, Action<> callback) {
    const Ref<CanvasGroup> group = target->GetOrAddComponent<CanvasGroup>();
    group->alpha = from;
    Sequence().Append(group->FadeTo(to, time)).AppendCallback(std::move(callback));
}

// Starts from full opacity whatever the node's current alpha is, so a half-transparent node first
// jumps to 1.
void UIExtensions::DoFadeOut(const Ref<Node>& target, Seconds time, Action<> callback) {
    DoFade(target, 1, 0, time, std::move(callback));
}

void UIExtensions::DoFadeIn(const Ref<Node>& target, Seconds time, Action<> callback) {
    DoFade(target, 0, 1, time, std::move(callback));
}

void UIExtensions::ChangeLayer(const Ref<Node>& target, int layer, bool recursion) {
    target->SetLayer(layer, recursion);
}

// The node is taken by value because the coroutine may outlive the caller's reference while the
// material loads. With isGray false nothing is loaded, and the null material replaces the one on
// the images.
Task<> UIExtensions::SetGray(Ref<Node> target, bool isGray) {
    Ref<Material> material;
    if (isGray) material = co_await ResourceManager::LoadAssetAsync<Material>("Material/Gray.mat");
    SetMaterial(target, material);
}

void UIExtensions::SetMaterial(const Ref<Node>& target, const Ref<Material>& material) {
    if (!target) return;
    for (const Ref<Image>& image : target->GetComponentsInChildren<Image>(true)) image->material = material;
}

// Hex strings given to the colour setters pass through here too, so a mistyped one paints white
// and raises no error.
Color UIExtensions::ColorFromHex(std::string_view text) {
    return ParseColor(text).value_or(kWhite);
}

UIExtensions::TextTarget::TextTarget(const Ref<Node>& node) : text(node ? node->GetComponent<Text>() : nullptr) {}

void UIExtensions::SetTextColor(const TextTarget& target, AnyColor color) {
    if (target.text) target.text->color = color.value;
}

// Recolours only an outline whose alpha is above 0, so a text without a visible outline does not
// gain one. Setting a colour of alpha 0 makes later calls skip the text as well.
void UIExtensions::SetOutlineColor(const TextTarget& target, AnyColor color) {
    if (target.text && target.text->outlineColor.a > 0) target.text->outlineColor = color.value;
}

void UIExtensions::SetShadowColor(const TextTarget& target, AnyColor color) {
    if (target.text) target.text->dropColor = color.value;
}

void UIExtensions::SetLanguageID(const Ref<Text>& text, int languageId, std::string extContent) {
    Ref<Core::LocationText> located;
    if (Core::LocationManager::TodoGetLocationTextByHashCode(std::hash<Ref<Text>>()(text), located)) {
        located->SetLanguageID(languageId, std::move(extContent));
    }
}

// Text that is not a number counts from 0. From 0 to 100 the step is 5: the text shows 5, 10 and
// so on to 95, each for 25 ms, and ends on 100 after 19 steps, or 475 ms.
Tween UIExtensions::TweenTextNum(const Ref<Text>& text, int num) {
    constexpr int kSteps = 20;
    float running = ParseNumber<float>(text->GetText()).value_or(0);
    if (running >= static_cast<float>(num)) {
        text->SetText(std::to_string(num));
        return {};
    }
    // The outer lambda runs only while the sequence is built, so it may capture by reference. The
    // inner one runs later and must hold its own copies of the text and the value.
    const auto show = [&](int value) { return [text, value] { text->SetText(std::to_string(value)); }; };
    const float step = (static_cast<float>(num) - running) / kSteps;
    const Sequence counter;
    for (int i = 1; i < kSteps; ++i) {
        running += step;
        // Showing num after the interval makes the count end on the exact target, free of float
        // rounding and truncation.
        counter.AppendCallback(show(static_cast<int>(running))).AppendInterval(25ms).AppendCallback(show(num));
    }
    return counter.SetLink(text);
}

void UIExtensions::AdapterFullScreen(const Ref<Node>& rect) {
    constexpr float kNotch = 72, kNear = 0.001f;
    // A 1080 by 2340 screen passes, as 2340 is at least 2160; a 1080 by 1920 one is left alone.
    if (Screen::Height() < 2 * Screen::Width()) return;
    const Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
    // Equal vertical anchors mean a fixed height, so the rectangle is moved: up by 72 at the
    // bottom edge, down by 72 at the top edge, not at all in between. A rectangle stretched over
    // the screen is made 144 shorter instead.
    if (std::abs(max.y - min.y) < kNear) {
        const float shift = min.y < kNear ? kNotch : min.y > 1 - kNear ? -kNotch : 0;
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, shift));
    } else if (min.x < kNear && max.x > 1 - kNear && min.x - min.y < kNear && max.x - max.y < kNear) {
        rect->SetSizeDelta(rect->SizeDelta() - Vec2(0, 2 * kNotch));
    }
}

std::string LanguageExtend::GetLangText(const std::string& id) {
    return LangMgr::GetTxt(id);
}

}  // namespace VFramework::HotFix
