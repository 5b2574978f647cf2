/// A text taken apart into characters, each with the style that the `<size=N>` and `<color=#rrggbb>` tags around it
/// give, and with what a line may do after it. Anything that is not a well-formed tag stays as it is written.
#pragma once

#include "engine/base/Math.h"

namespace Engine {

struct RichText {
    enum class Break : uint8_t { Never, Allowed, Forced };

    struct Style {
        float size = 0;  ///< 0: the text's own
        std::optional<Color> color;
    };

    std::u32string characters;
    std::vector<Style> styles;
    std::vector<Break> breaksAfter;

    void Parse(std::string_view utf8, bool withTags);
};

}  // namespace Engine
