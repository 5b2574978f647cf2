// Fades, colours and materials of interface nodes. The fades and counters have no target, so killing a node's tweens
// does not stop them; they end with the node.
#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace Engine {
class Material;
class Text;
}  // namespace Engine

namespace VFramework::HotFix {

class UIExtensions {
public:
    /// Through the node's canvas group, which is added when missing and stays.
    static void DoFade(const Ref<Node>& target, float from, float to, Seconds time, Action<> callback = nullptr);
    static void DoFadeOut(const Ref<Node>& target, Seconds time, Action<> callback = nullptr);
    static void DoFadeIn(const Ref<Node>& target, Seconds time, Action<> callback = nullptr);

    static void ChangeLayer(const Ref<Node>& target, int layer, bool recursion = true);
    /// These two act on every image of the subtree.
    static Task<> SetGray(Ref<Node> target, bool isGray = true);
    static void SetMaterial(const Ref<Node>& target, const Ref<Material>& material);

    /// White for a text that is no colour.
    static Color ColorFromHex(std::string_view text);

    /// A text, given as itself or as its node; it may be missing.
    struct TextTarget {
        TextTarget(Ref<Text> component) : text(std::move(component)) {}
        TextTarget(const Ref<Node>& node);
        template <class Held>
            requires std::derived_from<Held, Ref<Text>> || std::derived_from<Held, Ref<Node>>
        TextTarget(const Held& held) : TextTarget(Ref(held.Get())) {}
        Ref<Text> text;
    };
    /// A colour, given as itself or as "#rrggbb".
    struct AnyColor {
        AnyColor(Color color) : value(color) {}
        AnyColor(const char* hex) : value(ColorFromHex(hex)) {}
        Color value;
    };
    static void SetTextColor(const TextTarget& target, AnyColor color);
    static void SetOutlineColor(const TextTarget& target, AnyColor color);
    static void SetShadowColor(const TextTarget& target, AnyColor color);

    /// For a text that carries the older `LocationText`; any other is left alone.
    static void SetLanguageID(const Ref<Text>& text, int languageId, std::string extContent = "");

    /// Counts the number in the text up to `num`; no tween when it is that high already.
    static Tween TweenTextNum(const Ref<Text>& text, int num);
    /// Moves or shortens a rectangle to clear the notch of a screen at least twice as high as wide.
    static void AdapterFullScreen(const Ref<Node>& rect);
};

class SceneObjectExtend {
public:
    /// Through the node's show and hide animation, when it has one.
    static Task<> ShowActive(Ref<Node> node, bool active);
};

class LanguageExtend {
public:
    static std::string GetLangText(const std::string& id);
};

}  // namespace VFramework::HotFix
