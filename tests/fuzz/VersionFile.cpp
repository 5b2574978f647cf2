// Any version file is a number or is refused, and a number read back from its own text is the same.
#include "core/bundles/AssetBundleUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using namespace VFramework::Core;
    try {
        const int64_t version = AssetBundleUtils::DecodeVersion({data, size});
        if (AssetBundleUtils::DecodeVersion(std::to_string(version)) != version) std::abort();
    } catch (const BundleFormatError&) {
    }
    return 0;
}
