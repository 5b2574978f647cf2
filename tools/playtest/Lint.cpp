// Finds what a player would see as broken on the screen as it stands.
#include <fmt/ranges.h>

#include "core/localization/LanguageText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Nodes.h"

namespace Playtest {
namespace {

using Fault = std::optional<std::string>;

bool IsFadedOut(const Ref<Node>& node) {
    if (!node) return false;
    const auto group = node->GetComponent<CanvasGroup>();
    return (group && group->alpha <= 0) || node->LocalScale().x == 0 || IsFadedOut(node->Parent());
}

// An image without a sprite is a plain fill when it was given a colour, and a forgotten picture when it was not.
Fault MissingSprite(const Ref<Node>& node) {
    const auto image = node->GetComponent<Image>();
    const bool blank = image && image->IsEnabled() && !image->sprite && !image->material && !image->bottomColor &&
                       image->color == kWhite && !node->Parent()->GetComponent<Text>();  // which would be a caret
    return blank ? Fault("has no sprite") : std::nullopt;
}

// Any of "{0}", "{1}" or "{1:D2}" that no value filled.
bool HasBarePlaceholder(std::string_view text) {
    for (size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') return true;
    }
    return false;
}

Fault BadText(const Ref<Node>& node) {
    const auto text = node->GetComponent<Text>();
    if (!text || !text->IsEnabled() || text->color.a <= 0) return std::nullopt;
    const auto localized = node->GetComponent<VFramework::Core::LanguageText>();
    if (localized && !localized->LanguageID.empty() && text->text.empty()) {
        return "has no translation of " + localized->LanguageID;
    }
    if (HasBarePlaceholder(text->text)) return fmt::format("shows the bare pattern \"{}\"", text->text);
    if (text->HasMissingGlyphs()) return fmt::format("lacks a glyph of \"{}\"", text->text);
    if (text->Overflows()) return fmt::format("is too small for \"{}\"", text->text);
    return std::nullopt;
}

// Rows of a list scroll out of view, other pages wait beside the screen, and backdrops reach across it on purpose.
Fault UnsafeControl(const Ref<Node>& node) {
    constexpr float kTolerance = 1;
    if (!node->GetComponent<Selectable>() || node->GetComponentInParent<RectMask>()) return std::nullopt;
    const Rect rect = RectUtility::ScreenRect(*node), safe = Screen::SafeArea();
    const bool beside = rect.Max().x <= kTolerance || rect.x >= Screen::Size().x - kTolerance;
    const bool backdrop = rect.width >= safe.width - kTolerance;
    const Rect allowed = Rect::FromCorners(safe.Min() - kTolerance, safe.Max() + kTolerance);
    if (beside || backdrop || (allowed.Contains(rect.Min()) && allowed.Contains(rect.Max()))) return std::nullopt;
    return "is outside the safe area";
}

Json Lint(Driver&, const Arguments&) {
    std::vector<std::string> faults;
    for (const auto& node : ActiveNodes()) {
        if (!node->Parent() || IsFadedOut(node)) continue;
        for (const auto check : {MissingSprite, BadText, UnsafeControl}) {
            if (const Fault fault = check(node)) faults.push_back(node->Path() + " " + *fault);
        }
    }
    if (!faults.empty()) Fail("{}", fmt::join(faults, "; "));
    return nullptr;
}

const Command kLint{"lint", "", Lint};

}  // namespace
}  // namespace Playtest
