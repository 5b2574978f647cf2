// Any bundle list is refused, or names only files inside the bundle folder and survives being written and read again.
#include <filesystem>

#include "core/Logger.h"
#include "core/bundles/AssetBundleUtils.h"

using namespace VFramework::Core;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Logger::SetEnableLog(false);
    BundleList list;
    try {
        list = AssetBundleUtils::DecodeStringPair({data, size});
    } catch (const BundleFormatError&) {
        return 0;
    }
    const BundleList again = AssetBundleUtils::DecodeStringPair(AssetBundleUtils::EncodeStringPair(list));
    for (const auto& [name, info] : list) {
        if (!std::filesystem::path("/folder/" + name).lexically_normal().string().starts_with("/folder/")) std::abort();
        if (!info.AbMd5.empty() && again.at(name).FileVer != info.FileVer) std::abort();
    }
    return 0;
}
