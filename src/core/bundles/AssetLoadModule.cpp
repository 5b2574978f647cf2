/*
 * Prepares the bundle loader and keeps the number of restarts left in a shared object, so that it
 * carries over from one call to the next.
 */
#include "core/bundles/AssetLoadModule.h"

#include "core/bundles/AssetBundleLoader.h"

namespace VFramework::Core {
namespace {

struct Restarts {
    int _onErrorCount = 3;
};

}  // namespace

Task<bool> AssetLoadModule::Load(Action<> errorCallfunc) {
    AssetBundleLoader& loader = AssetBundleLoader::Instance();
    if (co_await loader.LoadLatestBundle()) co_return true;

    int& restartsLeft = Single<Restarts>()._onErrorCount;
    if (restartsLeft <= 0) co_return co_await loader.LoadStreamingAssetBundle();
    // Counted down before the callback, because that may call Load again and must find the lower
    // number.
    --restartsLeft;
    errorCallfunc();
    co_return false;
}

}  // namespace VFramework::Core
