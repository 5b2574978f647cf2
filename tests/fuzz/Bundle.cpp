// Any bytes, taken as a bundle or as a manifest, load or are refused. The built manifest bundle is a good seed.
#include <sys/mman.h>
#include <unistd.h>

#include "engine/assets/AssetBundle.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using namespace Engine;
    Log::SetSink([](Log::Level, std::string_view) {});
    Guarded([&] { AssetBundleManifest({data, size}).AllDependencies("a"); });

    const int file = memfd_create("bundle", 0);
    if (write(file, data, size) != static_cast<ssize_t>(size)) std::abort();
    Guarded([&] { Make<AssetBundle>("/proc/self/fd/" + std::to_string(file))->LoadManifest("AssetBundleManifest"); });
    close(file);
    return 0;
}
