/// The order of names in a ranking, as an English reader expects it: by their letters first, whatever the case and the
/// accents of Latin letters.
#pragma once

#include <string>
#include <string_view>

namespace HotFix {

/// A text that sorts, byte by byte, where the name belongs.
std::string NameSortKey(std::string_view name);

}  // namespace HotFix
