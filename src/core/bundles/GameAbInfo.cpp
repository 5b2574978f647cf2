/*
 * Splits one line of a bundle list into its fields.
 */
#include "core/bundles/GameAbInfo.h"

#include "core/bundles/AssetBundleUtils.h"
#include "core/util/StringExtensions.h"
#include "engine/assets/Assets.h"

namespace VFramework::Core {

bool GameAbInfo::Parse(std::string_view value) {
    enum Field : size_t { kName, kMd5, kSize, kVersion, kFiles, kFieldCount };
    const std::vector<std::string> fields = StringExtensions::ToList(value, '|');
    // Fields beyond the fifth are ignored. The name is checked before anything is assigned, as it
    // later becomes part of a file path.
    if (fields.size() < kFieldCount || !Engine::Assets::IsSafePath(fields[kName])) return false;

    AbName = fields[kName];
    AbMd5 = fields[kMd5];
    FileSize = AssetBundleUtils::DecodeNumber(fields[kSize]);
    FileVer = AssetBundleUtils::DecodeNumber(fields[kVersion]);
    IncludeFileToString = fields[kFiles];
    for (std::string& file : StringExtensions::ToList(IncludeFileToString, ',')) {
        // Files are appended, so Parse expects a fresh entry. Empty pieces are dropped: "a,,b"
        // gives a and b.
        if (!file.empty()) IncludeFiles.push_back(std::move(file));
    }
    return true;
}

}  // namespace VFramework::Core
