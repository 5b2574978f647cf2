/// Reads and writes the two files that describe a set of bundles: its version and its bundle list. What cannot be
/// decoded throws `BundleFormatError`.
#pragma once

#include "core/bundles/GameAbInfo.h"

namespace VFramework::Core::AssetBundleUtils {

int64_t DecodeNumber(std::string_view text);
/// 0 for the empty text.
int64_t DecodeVersion(std::string_view versionStr);

/// The lines that are not empty.
std::vector<std::string> SplitFileList(std::string_view fileList);
/// A line that does not parse is logged and skipped; a name that occurs twice fails the whole list.
BundleList DecodeStringPair(std::string_view buffer);
/// Leaves out the entries without a digest.
std::string EncodeStringPair(const BundleList& dic);

}  // namespace VFramework::Core::AssetBundleUtils
