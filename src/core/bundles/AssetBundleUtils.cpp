/*
 * Converts between the text of a version file or bundle list and its values. A list is cut into
 * lines and each is trimmed and handed to GameAbInfo::Parse, which calls back into DecodeNumber
 * for its size and version. A bad number therefore throws and ends the whole list, while a line
 * with too few fields costs only itself.
 */
#include "core/bundles/AssetBundleUtils.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/util/StringExtensions.h"
#include "engine/base/Strings.h"

namespace VFramework::Core::AssetBundleUtils {

int64_t DecodeNumber(std::string_view text) {
    if (const auto number = Engine::ParseNumber<int64_t>(text)) return *number;
    throw BundleFormatError(fmt::format("'{}' is not a decimal number", text.substr(0, 40)));
}

int64_t DecodeVersion(std::string_view versionStr) {
    return StringExtensions::IsValid(versionStr) ? DecodeNumber(versionStr) : 0;
}

std::vector<std::string> SplitFileList(std::string_view fileList) {
    std::vector<std::string> lines = StringExtensions::ToList(fileList, '\n');
    std::erase(lines, "");
    return lines;
}

BundleList DecodeStringPair(std::string_view buffer) {
    BundleList list;
    for (const std::string& line : SplitFileList(buffer)) {
        GameAbInfo info;
        if (!info.Parse(Engine::Trim(line))) {
            Logger::LogMagenta("[AssetBundleUtil.DecodeStringPair() => 解析GameAbInfo出错，value:" + line + "]");
        } else if (!list.emplace(info.AbName, info)) {
            throw BundleFormatError("the bundle '" + info.AbName + "' is listed twice");
        }
    }
    return list;
}

std::string EncodeStringPair(const BundleList& dic) {
    std::string text;
    for (const auto& [name, info] : dic) {
        // Decoding the written text again gives a list without these entries.
        if (info.AbMd5.empty()) continue;
        // The file list comes from IncludeFileToString, so a change made to IncludeFiles alone is
        // not written.
        text += fmt::format("{}|{}|{}|{}|{}\n", info.AbName, info.AbMd5, info.FileSize, info.FileVer,
                            info.IncludeFileToString);
    }
    return text;
}

}  // namespace VFramework::Core::AssetBundleUtils
